#pragma once

#include "core/CompositeDisposable.h"
#include "core/FixedPoint.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <string>

namespace zorvan {

/// Swaps the battle's background behind a fade of its mask, when its object is enabled: the mask covers it from
/// `Delay` over `FadeIn`, the new background comes halfway through `Fade`, and the mask clears over `FadeOut`, all
/// in battle time.
class SetBattleBackground : public Component {
public:
    /// The name of the background template.
    std::string Background;
    bool SetIfSameName = false;
    FixedPoint Delay;
    Color FadeColor{0, 0, 0, 1};
    FixedPoint FadeIn;
    FixedPoint Fade;
    FixedPoint FadeOut;

    static void Reflect(TypeBuilder<SetBattleBackground>& type);

protected:
    void OnEnable() override;

private:
    CompositeDisposable steps;
};

/// Tints the battle's background mask when its object is enabled, after `Delay`, over `Duration`; in battle time
/// with `UseLsTime`, else in real time.
class SetBattleMask : public Component {
public:
    FixedPoint Delay;
    zorvan::Color Color{0, 0, 0, 0};
    FixedPoint Duration;
    bool UseLsTime = true;

    static void Reflect(TypeBuilder<SetBattleMask>& type);

protected:
    void OnEnable() override;

private:
    CompositeDisposable steps;
};

/// Tweens the colour of the battle's background mask; held with the battle's pauses when `lsSync`.
void TweenBattleMask(Color to, float duration, bool lsSync);

} // namespace zorvan
