/*
 * Moves a boss over the grid by reserving the tiles under its target first and occupying them once
 * it is near. SetTargetPos gives up the occupied tiles and reserves new ones; BossMoveMethod asks
 * TryRepath whether a new search is due and then steps towards the target. The tile lists in
 * MoveData decide which stage the boss is in. InitMove has to run before SetTargetPos, which uses
 * that bookkeeping without a null test.
 */
#include "battle/units/BossLogic.h"

#include "battle/lockstep/LsManager.h"
#include "battle/units/GridBound.h"
#include "battle/units/GridManager.h"
#include "battle/units/GridMethods.h"
#include "battle/units/PathFinder.h"

#include <algorithm>

namespace zorvan {

BossLogic::MoveData::MoveData(BossLogic& unit) : Unit(unit) {
    // A body three tiles wide gives (3 - 1) / 2 = 1, so its centre stays one tile inside the bound
    // on either side; a single-tile body gives 0.
    HalfBodyRange = FixedVector(FixedPoint(unit.BodySizeX() - 1) / FixedPoint(2), 0,
                                FixedPoint(unit.BodySizeZ() - 1) / FixedPoint(2));
    const GridBound& bound = ToParkableBound(unit.Side());
    MinParkableBound = bound.Min() + HalfBodyRange;
    MaxParkableBound = bound.Max() - HalfBodyRange;
}

void BossLogic::MoveData::Pending() {
    if (!Unit.TargetPos) {
        return;
    }
    // The old reservations go first, because the list that remembers them is overwritten next.
    CancelPending();
    TargetPosTiles = ParkingTilesAt(Unit, *Unit.TargetPos);
    for (GridTile* tile : *TargetPosTiles) {
        tile->Pending(Unit);
    }
}

void BossLogic::MoveData::CancelPending() {
    if (!TargetPosTiles) {
        return;
    }
    for (GridTile* tile : *TargetPosTiles) {
        tile->CancelPending(Unit);
    }
    TargetPosTiles.reset();
}

void BossLogic::MoveData::Enter() {
    if (!TargetPosTiles) {
        return;
    }
    // Leaving comes before claiming: where the old and new footprints overlap, the reverse order
    // would clear tiles just taken.
    Leave();
    PosTiles = TargetPosTiles;
    for (GridTile* tile : *PosTiles) {
        tile->Unit = &Unit;
    }
    CancelPending();
}

void BossLogic::MoveData::Leave() {
    if (!PosTiles) {
        return;
    }
    for (GridTile* tile : *PosTiles) {
        // Another unit may have taken the tile meanwhile, and its claim must stay.
        if (tile->Unit == &Unit) {
            tile->Unit = nullptr;
        }
    }
    PosTiles.reset();
}

BossLogic::BossLogic(std::unique_ptr<UnitStatus> status, FixedVector startPos)
    : UnitLogic(std::move(status), startPos) {
    MoveMethod = [this] { BossMoveMethod(); };
}

void BossLogic::SetTargetPos(FixedVector position) {
    FixedVector low = bossMove->MinParkableBound;
    FixedVector high = bossMove->MaxParkableBound;
    FixedVector clamped(FixedPoint::Clamp(position.x, low.x, high.x), FixedPoint::Clamp(position.y, low.y, high.y),
                        FixedPoint::Clamp(position.z, low.z, high.z));
    FixedVector snapped = Snap(clamped, *this);
    // An unchanged target keeps its reservation and the movement state as they are.
    if (TargetPos && *TargetPos == snapped) {
        return;
    }
    TargetPos = snapped;
    IsMoving = true;
    bossMove->Leave();
    bossMove->Pending();
}

void BossLogic::InitMove() {
    bossMove = std::make_unique<MoveData>(*this);
    // The starting place is treated as the first target, so its tiles are reserved now and entered
    // by a later TryRepath.
    SetTargetPos(Pos());
    AutoDispose.Add(Disposable([this] {
        bossMove->Leave();
        bossMove->CancelPending();
    }));
}

void BossLogic::BossMoveMethod() {
    bool repath = TryRepath();
    // A new target is chosen before the step, so this frame already heads for it.
    if (repath) {
        Repath();
    }
    IsMoving = repath || TargetPos.has_value();
    if (TargetPos) {
        FixedPoint step = Status->MoveSpeed->Final() * LsManager::DeltaTime;
        SetPos(FixedVector::MoveTowards(Pos(), *TargetPos, step));
    }
}

bool BossLogic::TryRepath() {
    if (!bossMove) {
        return false;
    }
    if (bossMove->TargetPosTiles) {
        bossMove->Leave();
        // Distances here are squared: the entry threshold of 1/4 means half a unit. At 0.4 away,
        // 0.16 is below it and the boss enters; at exactly 0.5 it does not yet.
        FixedPoint distance = (*TargetPos - Pos()).LengthSquared();
        if (distance < CollisionJudgingThreshold() || distance < EnterTileThreshold()) {
            if (!IsParkable(*bossMove->TargetPosTiles, *this)) {
                return true;
            }
            if (distance < EnterTileThreshold()) {
                bossMove->Enter();
            }
        }
        // Enter clears this list, so tiles still in it mean the boss is on its way. After
        // entering, control falls through to the test of the occupied tiles.
        if (bossMove->TargetPosTiles) {
            return false;
        }
    }
    if (!bossMove->PosTiles || !IsParkable(*bossMove->PosTiles, *this)) {
        return true;
    }
    // Tiles are entered before the centre arrives, so the target stays until the position matches
    // exactly.
    if (TargetPos && Pos() == *TargetPos) {
        TargetPos.reset();
    }
    return false;
}

// Ranks the parkable centres by the summed score of their footprint, lowest first, then by
// distance from `myPos`. The stable sort leaves full ties in the order of the path search. Tiles
// scoring 1 and 3 total 4 and beat a footprint totalling 5, however near that one is.
std::optional<FixedVector> BossLogic::SearchParkablePos(FixedVector targetPos, FixedVector myPos) {
    struct Candidate {
        FixedVector centre;
        FixedPoint score;
    };
    std::vector<Candidate> candidates;
    for (FixedVector centre : PathFinder::SearchFrom(targetPos, UnitSide::Enemy)) {
        std::vector<GridTile*> footprint = ParkingTilesAt(*this, centre);
        if (!IsParkable(footprint, *this)) {
            continue;
        }
        FixedPoint score;
        for (const GridTile* tile : footprint) {
            score += tile->Score(UnitSide::Enemy);
        }
        candidates.push_back({centre, score});
    }
    std::stable_sort(candidates.begin(), candidates.end(), [&](const Candidate& a, const Candidate& b) {
        if (a.score != b.score) {
            return a.score < b.score;
        }
        return (a.centre - myPos).LengthSquared() < (b.centre - myPos).LengthSquared();
    });
    if (candidates.empty()) {
        return std::nullopt;
    }
    return candidates.front().centre;
}

} // namespace zorvan
