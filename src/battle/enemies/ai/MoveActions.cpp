/*
 * Turns movement decisions into target positions for the unit. Each action gives at most one order
 * through `SetTargetPos` and finishes in the same frame, whether or not an order was given; the
 * travel itself happens outside these actions.
 */
#include "battle/enemies/ai/MoveActions.h"

#include "battle/units/GridManager.h"
#include "battle/units/GridMethods.h"
#include "battle/units/PathFinder.h"
#include "battle/units/Sides.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/WeaponLogic.h"

#include <algorithm>

namespace zorvan {

void MoveAdvance::OnSimulate() {
    UnitLogic* unit = Logic();
    if (unit && CheckValid()) {
        // Aims seven columns ahead and lets the clamp pull the point back into the side's area. A
        // player unit at x = 1 aims at x = 8, which ends up on the front column.
        FixedVector target = unit->Pos() + ForwardVector(unit->Side(), 7);
        unit->SetTargetPos(ClampInParkableBound(target, unit->Side()));
    }
    Finish();
}

// Answers only whether a free cell exists ahead; the target stays the clamped front column, not
// the cell found. Needs a unit when `checkParkable` is set, which `OnSimulate` ensures.
bool MoveAdvance::CheckValid() const {
    if (!Read(checkParkable)) {
        return true;
    }
    UnitLogic* unit = Logic();
    FixedVector cell = RoundToCell(unit->SnapPos());
    FixedVector step = ForwardVector(unit->Side());
    for (int i = 0; i < 7; ++i) {
        cell = cell + step;
        // The bound is tested first, so no tile is looked up for a cell outside it.
        if (InParkableBound(cell, unit->Side()) && IsParkable(GridManager::Tile(cell), *unit)) {
            return true;
        }
    }
    return false;
}

void MoveAdvance::Reflect(TypeBuilder<MoveAdvance>& type) {
    type.Field("checkParkable", &MoveAdvance::checkParkable);
}

namespace {

// The step starts from the exact position, not a rounded cell. When the result leaves the bound no
// order is given and the earlier target stands.
void StepOneCell(UnitLogic* unit, FixedVector step) {
    if (!unit) {
        return;
    }
    FixedVector cell = unit->Pos() + step;
    if (InParkableBound(cell, unit->Side())) {
        unit->SetTargetPos(cell);
    }
}

} // namespace

void MoveAdvanceOneGrid::OnSimulate() {
    if (UnitLogic* unit = Logic()) {
        StepOneCell(unit, ForwardVector(unit->Side()));
    }
    Finish();
}

void MoveBackOneGrid::OnSimulate() {
    if (UnitLogic* unit = Logic()) {
        StepOneCell(unit, BackVector(unit->Side()));
    }
    Finish();
}

void StopMoving::OnSimulate() {
    UnitLogic* unit = Logic();
    if (unit) {
        bool shootable = Read(shootableOnly);
        bool parkable = Read(parkableOnly);
        if (!shootable && !parkable) {
            unit->SetTargetPos(unit->Pos());
        } else {
            // Takes the first cell in search order that passes each requested test. If none does,
            // the loop ends without an order and the unit keeps its earlier target.
            for (FixedVector cell : PathFinder::SearchFrom(unit->Pos(), unit->Side())) {
                if (shootable) {
                    WeaponLogic* weapon = unit->DefaultWeapon;
                    const auto& enemies = unit->EnemyUnits();
                    // Reaching the opponents' last line is enough, so a cell can suit even with no
                    // opponent in range. Without a weapon no cell does.
                    bool reaches = weapon && (weapon->IsLastLineInRange(cell).InRange ||
                                              std::any_of(enemies.begin(), enemies.end(), [&](const auto& entry) {
                                                  return weapon->IsInRange(*entry.second, cell).InRange;
                                              }));
                    if (!reaches) {
                        continue;
                    }
                }
                if (parkable && !IsParkable(GridManager::Tile(cell), *unit)) {
                    continue;
                }
                unit->SetTargetPos(cell);
                break;
            }
        }
    }
    Finish();
}

void StopMoving::Reflect(TypeBuilder<StopMoving>& type) {
    type.Field("shootableOnly", &StopMoving::shootableOnly);
    type.Field("parkableOnly", &StopMoving::parkableOnly);
}

} // namespace zorvan
