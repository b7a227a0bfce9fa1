/*
 * Moves a unit over the grid by means of two tile claims: a pending one on the tile it heads for,
 * and occupancy of the tile it stands on. SetTargetPos places the pending claim; DefaultMoveMethod
 * turns it into occupancy near the goal, or looks for another cell when the tile can't be parked
 * on. Pending takes a tile only from a set TargetPos, which TryRepath relies on when it
 * dereferences the target.
 */
#include "battle/lockstep/LsManager.h"
#include "battle/units/GridManager.h"
#include "battle/units/GridMethods.h"
#include "battle/units/PathFinder.h"
#include "battle/units/UnitLogic.h"

#include <algorithm>

namespace zorvan {

void UnitLogic::MoveData::Pending(UnitLogic& unit) {
    CancelPending(unit);
    if (!unit.TargetPos) {
        return;
    }
    TargetPosTile = GridManager::Tile(*unit.TargetPos);
    if (TargetPosTile) {
        TargetPosTile->Pending(unit);
    }
}

void UnitLogic::MoveData::CancelPending(UnitLogic& unit) {
    if (TargetPosTile) {
        TargetPosTile->CancelPending(unit);
        TargetPosTile = nullptr;
    }
}

void UnitLogic::MoveData::Enter(UnitLogic& unit) {
    // A null tile must fail this test too, as the tile is dereferenced below. CancelPending has to
    // come last because it clears TargetPosTile.
    if (!IsParkable(TargetPosTile, unit)) {
        return;
    }
    Leave(unit);
    PosTile = TargetPosTile;
    PosTile->Unit = &unit;
    CancelPending(unit);
}

void UnitLogic::MoveData::Leave(UnitLogic& unit) {
    // Frees the tile only while it still names this unit, so another unit's occupancy is left
    // alone.
    if (PosTile && PosTile->Unit == &unit) {
        PosTile->Unit = nullptr;
    }
    PosTile = nullptr;
}

void UnitLogic::SetTargetPos(FixedVector position) {
    FixedVector cell = ClampInParkableBound(RoundToCell(position), Side());
    if (TargetPos && *TargetPos == cell) {
        return;
    }
    TargetPos = cell;
    move.Pending(*this);
}

void UnitLogic::InitMove() {
    SetTargetPos(Pos());
    AutoDispose.Add(Disposable([this] {
        move.Leave(*this);
        move.CancelPending(*this);
    }));
}

void UnitLogic::DefaultMoveMethod() {
    bool repath = TryRepath();
    if (repath) {
        Repath();
    }
    IsMoving = repath || TargetPos.has_value();
    if (TargetPos) {
        FixedPoint step = Status->MoveSpeed->Final() * LsManager::DeltaTime;
        pos = FixedVector::MoveTowards(pos, *TargetPos, step);
    }
}

bool UnitLogic::TryRepath() {
    if (move.TargetPosTile) {
        // A unit under way occupies nothing, so others may take the tile it came from.
        move.Leave(*this);
        FixedPoint distance = (*TargetPos - pos).LengthSquared();
        if (distance < CollisionJudgingThreshold() || distance < EnterTileThreshold()) {
            if (!IsParkable(move.TargetPosTile, *this)) {
                return true;
            }
            if (distance < EnterTileThreshold()) {
                move.Enter(*this);
            }
        }
        if (move.TargetPosTile) {
            return false;
        }
    }
    if (!IsParkable(move.PosTile, *this)) {
        return true;
    }
    // The tile is entered within a threshold, before its centre is reached, so the target stays
    // until the positions match exactly.
    if (TargetPos && pos == *TargetPos) {
        TargetPos.reset();
    }
    return false;
}

void UnitLogic::Repath() {
    FixedPoint now = LsManager::FrameTime();
    if (now - lastRepathTime < MinRepathInterval()) {
        return;
    }
    // Stamped before the search, so a search that finds nothing also waits out the interval.
    lastRepathTime = now;
    FixedVector from = TargetPos.value_or(pos);
    if (auto found = SearchParkablePos(from, pos)) {
        SetTargetPos(*found);
    }
}

std::optional<FixedVector> UnitLogic::SearchParkablePos(FixedVector targetPos, FixedVector myPos) {
    std::vector<GridTile*> tiles;
    for (FixedVector candidate : PathFinder::SearchFrom(targetPos, Side())) {
        GridTile* tile = GridManager::Tile(candidate);
        if (IsParkable(tile, *this)) {
            tiles.push_back(tile);
        }
    }
    UnitSide side = Side();
    // Lowest score first, then the shortest way from the unit; full ties keep the path finder's
    // order. Scores 2, 1, 1 at squared distances 1, 9, 4 pick the third tile.
    std::stable_sort(tiles.begin(), tiles.end(), [&](const GridTile* a, const GridTile* b) {
        if (a->Score(side).raw != b->Score(side).raw) {
            return a->Score(side).raw < b->Score(side).raw;
        }
        return (a->Pos - myPos).LengthSquared() < (b->Pos - myPos).LengthSquared();
    });
    if (tiles.empty()) {
        return std::nullopt;
    }
    return tiles.front()->Pos;
}

} // namespace zorvan
