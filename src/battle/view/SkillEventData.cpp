/*
 * Fills a skill event record through chained setters that pass on what a value implies. A shell
 * leads to its attack, a damage record to its attack, and an attack to its target and position.
 * These inner calls never pass `force` on, so a forced setter replaces only its own field, and
 * what it implies goes only into empty ones. The order of calls therefore decides which source
 * wins.
 */
#include "battle/view/SkillEventData.h"

#include "battle/units/AttackInfo.h"
#include "battle/units/BulletInfo.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/TorpedoLogic.h"
#include "battle/units/UnitLogic.h"

namespace zorvan {

SkillEventData& SkillEventData::SetTarget(UnitLogic* unit, bool force) {
    // A forced null clears the unit but leaves the position as it was.
    if (force || !Target) {
        Target = unit;
        if (unit) {
            SetTargetPos(unit->Pos());
        }
    }
    return *this;
}

SkillEventData& SkillEventData::SetTargetPos(std::optional<FixedVector> position, bool force) {
    if (force || !TargetPos) {
        TargetPos = position;
    }
    return *this;
}

SkillEventData& SkillEventData::SetAttackInfo(const AttackInfoPtr& attack, bool force) {
    if (force || !AttackInfo) {
        AttackInfo = attack;
        if (attack) {
            // The position goes in before the target: once it is set, the unit's own position,
            // which SetTarget would offer, no longer replaces it.
            SetTargetPos(attack->TargetPos);
            if (attack->Target) {
                SetTarget(attack->Target);
            }
        }
    }
    return *this;
}

SkillEventData& SkillEventData::SetDamageInfo(const DamageInfoPtr& damage, bool force) {
    if (force || !DamageInfo) {
        DamageInfo = damage;
        // Only the attack is drawn from the damage record; target and position then come through
        // that attack.
        if (damage && damage->AttackInfo) {
            SetAttackInfo(damage->AttackInfo);
        }
    }
    return *this;
}

SkillEventData& SkillEventData::SetBulletInfo(const BulletInfoPtr& shell, bool force) {
    if (force || !BulletInfo) {
        BulletInfo = shell;
        if (shell) {
            // The shell's own position and target go in before its attack, so the attack supplies
            // only what the shell left open.
            SetTargetPos(shell->TargetPos);
            if (shell->Target) {
                SetTarget(shell->Target);
            }
            if (shell->AttackInfo) {
                SetAttackInfo(shell->AttackInfo);
            }
        }
    }
    return *this;
}

SkillEventData& SkillEventData::SetTorpedo(const std::shared_ptr<TorpedoLogic>& torpedo, bool force) {
    if (force || !Torpedo) {
        Torpedo = torpedo;
    }
    return *this;
}

SkillEventData& SkillEventData::SetCancel(const Observable<Signal>& cancel, bool force) {
    // An Observable without a stream tests false and counts as not set.
    if (force || !Cancel) {
        Cancel = cancel;
    }
    return *this;
}

SkillEventData& SkillEventData::SetParam(const SkillEventValue& value) {
    // get_if gives null unless the variant holds that type, so at most one branch runs. The
    // setters are called without `force`: on a record that already has a target, a unit passed
    // here changes neither target nor position.
    if (const auto* position = std::get_if<FixedVector>(&value)) {
        SetTargetPos(*position);
    } else if (const auto* unit = std::get_if<UnitLogic*>(&value)) {
        SetTarget(*unit);
    } else if (const auto* attack = std::get_if<AttackInfoPtr>(&value)) {
        SetAttackInfo(*attack);
    } else if (const auto* damage = std::get_if<DamageInfoPtr>(&value)) {
        if (!DamageInfo) {
            SetDamageInfo(*damage);
        }
    } else if (const auto* shell = std::get_if<BulletInfoPtr>(&value)) {
        SetBulletInfo(*shell);
    } else if (const auto* torpedo = std::get_if<std::shared_ptr<TorpedoLogic>>(&value)) {
        if (!Torpedo) {
            SetTorpedo(*torpedo);
        }
    }
    return *this;
}

} // namespace zorvan
