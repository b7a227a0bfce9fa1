#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/text/Label.h"

#include <functional>

namespace zorvan {

class HollowMask;
class TutorialPlayer;
class UITweenSequence;

/// One step of a guidance list. The player hands it the mask, the two bubbles and their labels before each run, and
/// the step calls `onFinish` when it is done.
class TutorialScript : public Component {
public:
    Ref<HollowMask> mask;
    Ref<UITweenSequence> playerSerifAnimation;
    Ref<UITweenSequence> zazudavSerifAnimation;
    Ref<Label> playerSerifLabel;
    Ref<Label> zazudavSerifLabel;
    std::function<void()> onFinish;
    Ref<TutorialPlayer> player;

    void Init(Ref<HollowMask> mask, Ref<UITweenSequence> playerSerifAnimation,
              Ref<UITweenSequence> zazudavSerifAnimation, Ref<Label> playerSerifLabel, Ref<Label> zazudavSerifLabel,
              std::function<void()> onFinish, Ref<TutorialPlayer> player);

    virtual void OnClick(int id) = 0;
    virtual void OnLongPress() {}
    virtual void OnFlick() {}
    virtual void Excute() = 0;
    virtual void OnFinish() = 0;

    static void Reflect(TypeBuilder<TutorialScript>& type) {}

protected:
    /// Runs `onFinish` once.
    void Finish();
    void OpenMask();
    void CloseMask();
    static void PlayIn(const Ref<UITweenSequence>& bubble, std::function<void()> then = {});
    static void PlayOut(const Ref<UITweenSequence>& bubble, std::function<void()> then = {});
};

} // namespace zorvan
