/*
 * Holds what the step scripts share: group tests on units, waits in battle time or by rendered
 * frame, the page display, and the creation and entrance of ships. The helpers are mostly static
 * and keep no state of their own. Most of them accept null units, so a script can go on when a
 * ship could not be made.
 */
#include "battle/flow/tutorial/TutorialStep.h"

#include "battle/flow/tutorial/CreatePlayerInfo.h"
#include "battle/flow/tutorial/TutorialUI.h"
#include "battle/lockstep/LsObservable.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/SkillLogic.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/units/Util.h"
#include "core/Rx.h"

#include <algorithm>

namespace zorvan {

void TutorialStep::Reflect(TypeBuilder<TutorialStep>& type) {
    type.Field("Title", &TutorialStep::Title).Field("Scenarios", &TutorialStep::Scenarios);
}

TutorialUI* TutorialStep::UI() {
    return TutorialUI::Instance();
}

bool TutorialStep::SkipStep(int number) {
    GameManagerInstance* manager = GameManager::Instance();
    if (!manager || number < 1 || number > 7) {
        return false;
    }
    // The skip flags are read as consecutive bits starting at `SkipStep1`, so step 3 tests that
    // bit shifted left by 2. The flags must keep this order.
    const int32_t bit = static_cast<int32_t>(TutorialFlag::SkipStep1) << (number - 1);
    return (static_cast<int32_t>(manager->TutorialFlag) & bit) != 0;
}

// A null unit counts as not registered, so a wait on this test does not pass while a slot is
// empty. An empty list passes.
bool TutorialStep::IsRegistered(const std::vector<UnitLogic*>& units) {
    return std::all_of(units.begin(), units.end(), [](UnitLogic* unit) { return unit && unit->IsRegistered(); });
}

// Unlike in `IsRegistered`, a null unit passes here: a missing ship holds up no move.
bool TutorialStep::IsNotMoving(const std::vector<UnitLogic*>& units) {
    return std::all_of(units.begin(), units.end(), [](UnitLogic* unit) { return !unit || !unit->IsMoving; });
}

bool TutorialStep::IsDead(const std::vector<UnitLogic*>& units) {
    return std::none_of(units.begin(), units.end(), [](UnitLogic* unit) { return IsAlive(unit); });
}

void TutorialStep::SetSkillActivate(bool activate, const std::vector<UnitLogic*>& units) {
    for (UnitLogic* unit : units) {
        if (!unit) {
            continue;
        }
        for (const std::shared_ptr<ActiveSkill>& skill : unit->ActiveSkills) {
            if (!skill) {
                continue;
            }
            skill->IsActivated = activate;
            if (activate) {
                // Without the reset, a skill switched on would still have to sit out whatever
                // cooldown it had left.
                skill->SetCooldown(FixedPoint::Zero, true);
            }
        }
    }
}

Observable<int32_t> TutorialStep::Wait(FixedPoint seconds) {
    return LsObservable::Timer(seconds);
}

Observable<Signal> TutorialStep::WaitUntil(std::function<bool()> condition) {
    return Rx::WaitUntil(std::move(condition));
}

Routine TutorialStep::ShowPages() const {
    // The routine gets its own copy of the pages, because the overlay moves the texts out of them
    // as it shows them; the step's own stay whole.
    std::vector<Scenario> pages = Scenarios;
    co_await TutorialUI::ShowScenarios(Ref<TutorialUI>(UI()), std::move(pages));
}

PlayerLogic* TutorialStep::CreatePlayer(const CreatePlayerInfo& info) {
    return GameManager::Live().CreatePlayerUnit(info.ToData(), false);
}

void TutorialStep::Protect(UnitLogic* unit) {
    if (unit) {
        // 3 times a tenth gives the ratio 0.3 in fixed-point arithmetic, with no float involved.
        // The guard lives in the unit's `AutoDispose`.
        unit->AutoDispose.Add(Util::EnsureHpRatio(unit, FixedPoint(3) * FixedPoint::Tenth));
    }
}

void TutorialStep::BringIn(UnitLogic* unit, bool forceSlipIn) {
    if (unit) {
        Util::DoSpawnAnimAndRegister(*unit, forceSlipIn);
    }
}

void TutorialStep::Send(UnitLogic* unit, int x, int z) {
    // A ship that has sunk or was never made gets no order.
    if (IsAlive(unit)) {
        unit->SetTargetPos(FixedVector(x, 0, z));
    }
}

} // namespace zorvan
