#pragma once

#include "core/SerialDisposable.h"
#include "data/state/fleet/ExpeditionWorkData.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/render/Color.h"
#include "engine/scene/Reflection.h"
#include "ui/BasePlate.h"

#include <functional>
#include <memory>
#include <string>

namespace zorvan {

class ExpeditionScreen;
class Graphic;
class Label;
class UITweenSequence;

/// One harbor of the expedition list: a locked harbor shows only the lane whose clear opens it; an open one its
/// task or name, its state in two languages and the time its task has left.
class ExpeditionPlateHandler : public BasePlate<std::shared_ptr<ExpeditionWorkData::ExpeditionData>>,
                               public PointerClickHandler {
public:
    Ref<Object> _group;
    Ref<Object> _idleGroup;
    Ref<Graphic> _upperFrame;
    Ref<Graphic> _lowerFrame;
    Ref<Graphic> _timeMark;
    Ref<Label> _time;
    Ref<Label> _text;
    Ref<Label> _textEng;
    Ref<Label> _title;
    Ref<Label> _unlockText;
    Ref<ExpeditionScreen> _screen;
    Ref<UITweenSequence> _animationSeq;
    Color inProgress;
    Color complete;

    ExpeditionPlateHandler();

    void SetUI() override;
    void SetScreen(ExpeditionScreen* screen);
    void SetPattern();
    void SetUnlockCondition();
    void SetTitle(const std::string& title);
    void SetState(eExpeditionState state);
    void SetTime(int64_t completeTime);
    void DisposeCountDown();
    void PlayAnimation();
    /// Plays the row out; gives the sequence's length.
    float PlayReverseAnimation(std::function<void()> onFinish);

    void OnPointerClick(PointerEvent& event) override;
    void OnApplicationFocus(bool focused) override;

    static void Reflect(TypeBuilder<ExpeditionPlateHandler>& type);

protected:
    void OnDestroy() override { _countDownDisposable.Dispose(); }

private:
    SerialDisposable _countDownDisposable;
};

} // namespace zorvan
