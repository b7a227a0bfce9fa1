/*
 * Swaps a unit for another enemy when its HP reaches a set ratio. Init arms an HP watch that is
 * released with the unit, and the watch calls OnTrigger, which creates the replacement, disposes
 * of the old body and sends a notice on one static subject. The replacement joins the battle
 * later, when a battle timer registers it.
 */
#include "battle/enemies/bosses/AddonBodyChange.h"

#include "battle/lockstep/LsObservable.h"
#include "battle/units/BattleMaster.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/GameManager.h"
#include "battle/units/GridMethods.h"
#include "battle/units/UnitCreation.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/Util.h"
#include "core/Log.h"

namespace zorvan {

void AddonBodyChange::EffectItem::Reflect(TypeBuilder<EffectItem>& type) {
    type.Field("Delay", &EffectItem::Delay).Field("Name", &EffectItem::Name);
}

void AddonBodyChange::OnPreload(AssetRequests& queue) const {
    if (EnemyId > 0) {
        queue.LoadEnemyUnit(EnemyId);
    }
    for (const EffectItem& effect : Effects) {
        queue.LoadEffect(effect.Name, 1);
    }
}

void AddonBodyChange::Init(UnitLogic* unit) const {
    if (EnemyId < 1) {
        return;
    }
    if (!BattleMaster::Current().GetEnemy(EnemyId)) {
        Log::Error("EnemyData[{}] not found.", EnemyId);
        return;
    }
    // The callback keeps a plain pointer to this record, so the record must outlive the watch.
    const AddonBodyChange* self = this;
    Util::EnsureHpRatio(unit, HpRatio, [self](UnitLogic* before, int index) {
        self->OnTrigger(before, index);
    }).AddTo(unit->AutoDispose);
}

void AddonBodyChange::OnTrigger(UnitLogic* before, int index) const {
    // Only the notice with index 0 goes on, so later hits cannot create a second body.
    if (index != 0) {
        return;
    }
    before->PlaySpecialMotion(ChangeMotion, UnitAnimMotionClass::Priority(UnitAnimMotion::Wreck) + 2, false);
    // Creation takes whole columns and rows; the exact position is put back further down.
    FixedVector cell = RoundToCell(before->Pos());
    CreateEnemyInfo info = CreateEnemyInfo::New(EnemyId, before->Status->HpFactor, before->Status->PowerFactor)
                               .SetPos(cell.x.ToInt(), cell.z.ToInt());
    GameManagerInstance& manager = GameManager::Live();
    UnitLogic* after = manager.CreateEnemyUnit(info, true, false, false);
    if (!after) {
        return;
    }
    // The id moves only if the old body held it, so a change on an ordinary enemy leaves the boss
    // id alone.
    if (manager.BossUnitId == before->UnitId) {
        manager.BossUnitId = after->UnitId;
    }
    FixedVector exact = before->Pos();
    // The old body leaves inside its own damage notice: the hit goes on against a disposed unit and stops there.
    before->Dispose();
    after->SetPos(exact);
    // By now `before` is disposed of and `after` stands at its final position.
    Changes().OnNext({before, after, this});
    LsObservable::Timer(RegisterDelay).Subscribe([after](int32_t) { after->Register(); });
}

Subject<AddonBodyChange::Notice>& AddonBodyChange::Changes() {
    static Subject<Notice> changes;
    return changes;
}

void AddonBodyChange::Reflect(TypeBuilder<AddonBodyChange>& type) {
    type.Field("HpRatio", &AddonBodyChange::HpRatio)
        .Field("EnemyId", &AddonBodyChange::EnemyId)
        .Field("ChangeMotion", &AddonBodyChange::ChangeMotion)
        .Field("SpawnDelay", &AddonBodyChange::SpawnDelay)
        .Field("RegisterDelay", &AddonBodyChange::RegisterDelay)
        .Field("Effects", &AddonBodyChange::Effects);
}

} // namespace zorvan
