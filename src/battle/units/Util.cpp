/*
 * Provides angle records and the vectors and spreads built from them, floors under a unit's hit
 * points, and the timed entrance of a unit. The floors work by editing a hit's damage as it passes
 * through the unit's damage subject, and they last until the returned Disposable is disposed. The
 * entrance runs the animation and the registration separately, so a battle without views still
 * registers its units.
 */
#include "battle/units/Util.h"

#include "battle/lockstep/LsObservable.h"
#include "battle/units/BattleViews.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/Define.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitLogic.h"
#include "core/FixedMath.h"

#include <map>
#include <memory>

namespace zorvan {

// Sin and Cos read Rad, which works because the struct declares Rad before them.
DegInfo::DegInfo(FixedPoint deg)
    : Deg(deg), Rad(deg * FixedPoint::DegToRad), Sin(FixedMath::Sin(Rad)), Cos(FixedMath::Cos(Rad)) {}

const zorvan::DegInfo& Util::DegInfo(int deg) {
    static std::map<int, zorvan::DegInfo> degDict;
    int normalised = deg % 360;
    // The remainder keeps the sign of its operand: -90 stays -90 and becomes 270 here, while 725
    // is already 5. References handed out stay valid, since a map's insertions don't move its
    // entries.
    if (normalised < 0) {
        normalised += 360;
    }
    auto found = degDict.find(normalised);
    if (found == degDict.end()) {
        found = degDict.emplace(normalised, zorvan::DegInfo(FixedPoint(normalised))).first;
    }
    return found->second;
}

// Fractional angles bypass the cache, which therefore holds at most 360 records, and they aren't
// normalised: 450 yields the record of 90, but 450.5 stays 450.5.
zorvan::DegInfo Util::DegInfo(FixedPoint deg) {
    if (deg.Floor() == deg) {
        return DegInfo(deg.ToInt());
    }
    return zorvan::DegInfo(deg);
}

FixedVector Util::DegXY(FixedPoint deg, FixedPoint magnitude) {
    zorvan::DegInfo info = DegInfo(deg);
    if (magnitude == FixedPoint::One) {
        return {info.Cos, info.Sin, 0};
    }
    return {info.Cos * magnitude, info.Sin * magnitude, 0};
}

FixedVector Util::DegXZ(FixedPoint deg, FixedPoint magnitude) {
    zorvan::DegInfo info = DegInfo(deg);
    if (magnitude == FixedPoint::One) {
        return {info.Cos, 0, info.Sin};
    }
    return {info.Cos * magnitude, 0, info.Sin * magnitude};
}

std::vector<FixedPoint> Util::SplitOffset(int count, FixedPoint total) {
    std::vector<FixedPoint> offsets;
    if (count < 1) {
        return offsets;
    }
    if (count == 1) {
        offsets.push_back(FixedPoint::Zero);
        return offsets;
    }
    FixedPoint value = -FixedPoint::Half * total;
    // There is one gap fewer than offsets, hence the separate case for a count of 1, which would
    // divide by zero. Five over 40 give -20, -10, 0, 10, 20.
    FixedPoint interval = total / FixedPoint(count - 1);
    offsets.push_back(value);
    for (int i = 1; i < count; ++i) {
        value += interval;
        offsets.push_back(value);
    }
    return offsets;
}

namespace {

/// The floor of one `EnsureHp` or `EnsureHpRatio`, with its count of triggers.
struct HpFloor {
    FixedPoint floor;
    int triggers = 0;
};

// Relies on the subject firing before the hit is deducted. With 30 hit points, a floor of 10 and
// 50 damage, the damage becomes 20; a hit landing exactly on the floor passes unchanged and isn't
// counted. The callback receives the number of earlier triggers, so 0 the first time.
Disposable Guard(UnitLogic* logic, std::shared_ptr<HpFloor> state, Util::TriggerFn onTrigger) {
    return logic->TakeDamageSubject.Subscribe([logic, state, onTrigger](const DamageInfoPtr& info) {
        FixedPoint hp = logic->Status->Hp.Value();
        if (hp - info->DamageDone < state->floor) {
            info->DamageDone = hp - state->floor;
            int earlier = state->triggers++;
            if (onTrigger) {
                onTrigger(logic, earlier);
            }
        }
    });
}

} // namespace

Disposable Util::EnsureHp(UnitLogic* logic, FixedPoint value, TriggerFn onTrigger) {
    auto state = std::make_shared<HpFloor>();
    state->floor = value;
    return Guard(logic, state, std::move(onTrigger));
}

Disposable Util::EnsureHpRatio(UnitLogic* logic, FixedPoint ratio, TriggerFn onTrigger) {
    auto state = std::make_shared<HpFloor>();
    // Nothing else writes this floor, so it is subscribed ahead of the guard that reads it. A
    // ratio of 0.25 gives 100 for a maximum of 400, and 150 once that rises to 600.
    Disposable following =
        logic->Status->MaxHp.Subscribe([state, ratio](FixedPoint maxHp) { state->floor = ratio * maxHp; });
    Disposable guard = Guard(logic, state, std::move(onTrigger));
    return Disposable([following, guard] {
        following.Dispose();
        guard.Dispose();
    });
}

std::shared_ptr<TweenNode> Util::DoSpawnAnimAndRegister(UnitLogic& logic, bool forceSlipIn,
                                                        std::optional<FixedPoint> duration) {
    GameManagerInstance* manager = GameManager::Instance();
    std::shared_ptr<TweenNode> tween =
        manager && manager->Views ? manager->Views->PlaySpawnAnim(logic, forceSlipIn, duration) : nullptr;
    FixedPoint delay =
        duration.value_or(logic.Side() == UnitSide::Player ? Define::PlayerSpawnDelay : Define::EnemySpawnDelay);
    UnitLogic* raw = &logic;
    // The unit is captured by raw pointer and must outlive the delay as long as a game manager
    // exists; without one by then, registration is skipped.
    LsObservable::Timer(delay).Subscribe([raw](int32_t) {
        if (GameManager::Instance()) {
            raw->Register();
        }
    });
    return tween;
}

} // namespace zorvan
