/*
 * Switches a passive skill on and off and tells observers about each change. A skill marked to
 * activate on init waits for the next simulate signal, and disposal switches an active skill off
 * before its streams complete.
 */
#include "battle/lockstep/LsObservable.h"
#include "battle/units/BattleState.h"
#include "battle/units/SkillLogic.h"

namespace zorvan {

void PassiveSkill::OnInit() {
    if (!m_ActivateOnInit) {
        return;
    }
    pendingActivation = LsObservable::NextSimulate().Subscribe([this](int32_t) { Activate(); });
}

void PassiveSkill::SetIsActivated(bool value) {
    if (value) {
        Activate();
    } else {
        Deactivate();
    }
}

void PassiveSkill::Activate() {
    if (!IsInitialized || IsDisposed || activated) {
        return;
    }
    // Set before the hook and the notification, so a nested `Activate` call from either returns at
    // once.
    activated = true;
    OnActivate();
    activateSubject->OnNext(this);
}

void PassiveSkill::Deactivate() {
    // Does not test `IsDisposed`, because `OnDispose` relies on this call after that flag is set.
    if (!activated) {
        return;
    }
    activated = false;
    OnDeactivate();
    deactivateSubject->OnNext(this);
}

void PassiveSkill::OnDispose() {
    pendingActivation.Dispose();
    // Comes before the streams complete, so observers still receive the last deactivation.
    Deactivate();
    activateSubject->OnCompleted();
    deactivateSubject->OnCompleted();
    SkillLogic::OnDispose();
}

void PassiveSkill::WriteState(StateWriter& out) const {
    out.Bool("activated", activated);
}

void PassiveSkill::Reflect(TypeBuilder<PassiveSkill>& type) {
    type.Base<SkillLogic>().Field("ActivateOnInit", &PassiveSkill::m_ActivateOnInit);
}

} // namespace zorvan
