/*
 * Keeps running totals per fleet ship by listening to the ships' damage, heal and cast events.
 * `Init` subscribes to each ship, so what happened before it is not counted, and the subscriptions
 * last until `watches` is disposed. Kills come in separately, through `CountKill`.
 */
#include "battle/units/BattleStats.h"

#include "battle/units/AttackInfo.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/SkillLogic.h"
#include "battle/units/UnitLogic.h"

#include <algorithm>

namespace zorvan {

void BattleStats::Init(const std::vector<PlayerLogic*>& fleet) {
    for (PlayerLogic* unit : fleet) {
        int id = unit->UnitId;
        // These zeros give each ship an entry even if nothing happens to it; `SkillUsed` has none
        // until the first cast.
        DamageDoneDict[id] = FixedPoint::Zero;
        HealDoneDict[id] = FixedPoint::Zero;
        DamageTakenDict[id] = FixedPoint::Zero;
        PotentialDamageTakenDict[id] = FixedPoint::Zero;
        unit->CauseDamageSubject
            .Subscribe([this, id](const DamageInfoPtr& info) {
                if (info->DamageDone > FixedPoint::Zero) {
                    DamageDoneDict[id] += info->DamageDone;
                }
            })
            .AddTo(watches);
        unit->HealSubject
            .Subscribe([this](const HealInfoPtr& heal) {
                // Credits the healer, not the healed ship, and skips sources without an entry,
                // such as units outside the fleet.
                if (heal->Source && HealDoneDict.contains(heal->Source->UnitId)) {
                    HealDoneDict[heal->Source->UnitId] += heal->HealedValue();
                }
            })
            .AddTo(watches);
        unit->TakeDamageSubject
            .Subscribe([this, id](const DamageInfoPtr& info) {
                // Read once the hit is done, within it: later observers may still lower what it takes.
                info->AttackInfo->AfterDamage([this, id](const DamageInfoPtr& done) {
                    const AttackInfo& attack = *done->AttackInfo;
                    if (attack.IsHit) {
                        DamageTakenDict[id] += done->DamageDone;
                    }
                    // With an origin power of 120, a power of 90 and damage of 70 this adds 120,
                    // even on a miss, which adds nothing to the damage taken.
                    FixedPoint strongest =
                        FixedPoint::Max(FixedPoint::Max(attack.OriginPower, attack.Power), FixedPoint(done->Damage));
                    PotentialDamageTakenDict[id] += strongest;
                });
            })
            .AddTo(watches);
        if (ActiveSkill* skill = unit->DefaultActiveSkill()) {
            skill->ObserveCast().Subscribe([this, id](const SkillEventValue&) { ++SkillUsed[id]; }).AddTo(watches);
        }
    }
}

void BattleStats::CountKill(const DamageInfo& info) {
    UnitLogic* victim = info.AttackInfo->Target;
    // The status is needed because it holds the ship type that the kill is counted under.
    if (victim && victim->Side() == UnitSide::Enemy && victim->Status) {
        ++KillDict[victim->Status->ShipType];
    }
}

} // namespace zorvan
