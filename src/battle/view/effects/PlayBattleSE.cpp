/*
 * Waits out a delay after the object is enabled, then asks the voice manager to play one sound.
 * The pending wait lives in `cancel`, so disabling the object before it runs out drops the sound.
 */
#include "battle/view/effects/PlayBattleSE.h"

#include "battle/units/FixedPointField.h"
#include "battle/view/effects/BattleVoiceManager.h"
#include "battle/view/effects/EffectPool.h"
#include "core/Rx.h"

#include <chrono>

namespace zorvan {

void PlayBattleSE::Play() {
    if (BattleVoiceManager* voices = BattleVoiceManager::Instance()) {
        voices->PlaySE(se);
    }
}

void PlayBattleSE::OnEnable() {
    // Ends a wait left from an earlier enable, so that two are not pending at once.
    cancel.Dispose();
    Ref<PlayBattleSE> self(this);
    auto play = [self](auto) {
        if (self) {
            self->Play();
        }
    };
    if (useLsTime) {
        cancel = ViewTimer(FixedPoint::Max(delay, FixedPoint::Tenth)).Subscribe(play);
    } else {
        // Seconds to whole microseconds: a delay of 0.25 waits 250000.
        auto wait = std::chrono::microseconds(static_cast<int64_t>(delay.ToDouble() * 1e6));
        cancel = Rx::Timer(wait, Scheduler::Unscaled()).Subscribe(play);
    }
}

void PlayBattleSE::OnDisable() {
    cancel.Dispose();
}

void PlayBattleSE::Reflect(TypeBuilder<PlayBattleSE>& type) {
    type.Field("se", &PlayBattleSE::se)
        .Field("delay", &PlayBattleSE::delay)
        .Field("useLsTime", &PlayBattleSE::useLsTime);
}

} // namespace zorvan
