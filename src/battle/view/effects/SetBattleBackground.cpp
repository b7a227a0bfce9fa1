/*
 * Changes the battle's background and tints its mask by way of timers and colour tweens. Enabling
 * a `SetBattleBackground` schedules three steps at once: cover, swap and clear. `SetBattleMask`
 * schedules a single tint. Both end in `TweenBattleMask`, which starts from whatever colour the
 * mask has at that moment, so the steps need not know about one another.
 */
#include "battle/view/effects/SetBattleBackground.h"

#include "battle/lockstep/engine/TweenPauseSync.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/GameManager.h"
#include "battle/view/effects/BattleViewContext.h"
#include "battle/view/effects/EffectPool.h"
#include "core/Rx.h"
#include "engine/animation/Tweens.h"
#include "engine/render/ColorField.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/scene/Object.h"

#include <chrono>

namespace zorvan {

void TweenBattleMask(Color to, float duration, bool lsSync) {
    SpriteRenderer* mask = BattleViewContext::Current().BGMask.Get();
    if (!mask) {
        return;
    }
    // The tween outlives this call, so its setter holds a checked reference instead of the raw
    // pointer.
    Ref<SpriteRenderer> target(mask);
    Color from = mask->color;
    Tween tween = Tweens::Color(glm::vec4(from.r, from.g, from.b, from.a), glm::vec4(to.r, to.g, to.b, to.a), duration,
                                [target](glm::vec4 value) {
                                    if (target) {
                                        target->color = Color{value.r, value.g, value.b, value.a};
                                    }
                                });
    // Ties the tween to the mask whose colour it drives.
    tween.SetOwner(*mask);
    if (lsSync) {
        TweenPauseSync::LsSync(tween);
    }
}

void SetBattleBackground::OnEnable() {
    if (Background.empty() || !GameManager::Instance()) {
        return;
    }
    BattleViewContext& context = BattleViewContext::Current();
    // Without `SetIfSameName`, asking for the background already shown does nothing, not even the
    // fade.
    if (!SetIfSameName && context.Background && context.Background->name == Background) {
        return;
    }
    // The mask steps capture these copies, not the component, so they use the values as they stood
    // at enable.
    Color cover = FadeColor;
    float fadeIn = FadeIn.ToFloat();
    float fadeOut = FadeOut.ToFloat();
    std::string name = Background;
    Ref<SetBattleBackground> self(this);
    ViewTimer(Delay).Subscribe([cover, fadeIn](int32_t) { TweenBattleMask(cover, fadeIn, true); }).AddTo(steps);
    // Times count from enable. With Delay 1, FadeIn 0.5, Fade 1 and FadeOut 0.5 the mask closes
    // from 1 to 1.5, the swap comes at 2, and the mask clears from 2.5 to 3. The swap falls in the
    // middle of the covered stretch, so neither edge of the fade shows it.
    ViewTimer(Delay + FadeIn + Fade / FixedPoint(2))
        .Subscribe([self, name](int32_t) {
            if (self) {
                BattleViewContext::Current().SetBackground(self->GetWorld(), name);
            }
        })
        .AddTo(steps);
    ViewTimer(Delay + FadeIn + Fade)
        .Subscribe([fadeOut](int32_t) {
            TweenBattleMask(Color{0, 0, 0, 0}, fadeOut, true);
        })
        .AddTo(steps);
}

void SetBattleBackground::Reflect(TypeBuilder<SetBattleBackground>& type) {
    type.Field("Background", &SetBattleBackground::Background)
        .Field("SetIfSameName", &SetBattleBackground::SetIfSameName)
        .Field("Delay", &SetBattleBackground::Delay)
        .Field("FadeColor", &SetBattleBackground::FadeColor)
        .Field("FadeIn", &SetBattleBackground::FadeIn)
        .Field("Fade", &SetBattleBackground::Fade)
        .Field("FadeOut", &SetBattleBackground::FadeOut);
}

void SetBattleMask::OnEnable() {
    // The type needs its namespace here because the member `Color` hides it.
    zorvan::Color to = Color;
    float duration = Duration.ToFloat();
    bool sync = UseLsTime;
    auto tint = [to, duration, sync](auto) {
        // Checked when the timer fires, not at enable, as the battle may have ended during the
        // wait.
        if (GameManager::Instance()) {
            TweenBattleMask(to, duration, sync);
        }
    };
    // The flag picks the clock of the wait, and through `sync` also whether the tween is held with
    // the battle.
    if (UseLsTime) {
        ViewTimer(Delay).Subscribe(tint).AddTo(steps);
    } else {
        auto wait = std::chrono::microseconds(static_cast<int64_t>(Delay.ToDouble() * 1e6));
        Rx::Timer(wait, Scheduler::Unscaled()).Subscribe(tint).AddTo(steps);
    }
}

void SetBattleMask::Reflect(TypeBuilder<SetBattleMask>& type) {
    type.Field("Delay", &SetBattleMask::Delay)
        .Field("Color", &SetBattleMask::Color)
        .Field("Duration", &SetBattleMask::Duration)
        .Field("UseLsTime", &SetBattleMask::UseLsTime);
}

} // namespace zorvan
