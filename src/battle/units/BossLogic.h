#pragma once

#include "battle/units/UnitLogic.h"

#include <optional>
#include <vector>

namespace zorvan {

/// An enemy boss: its body may cover several tiles, which it reserves and enters together, taking them over from
/// ordinary units (which then make way); two bosses never share a tile.
class BossLogic final : public UnitLogic {
public:
    /// The boss's tile bookkeeping: lists of tiles in place of single ones.
    class MoveData {
    public:
        static constexpr FixedPoint EnterTileThreshold = FixedPoint(1) / FixedPoint(4);

        explicit MoveData(BossLogic& unit);

        std::optional<std::vector<GridTile*>> PosTiles;
        std::optional<std::vector<GridTile*>> TargetPosTiles;
        BossLogic& Unit;
        /// From the body's centre to the centre of its outermost tiles.
        FixedVector HalfBodyRange;
        /// Where the body's centre keeps the whole body inside the enemy's parkable columns.
        FixedVector MinParkableBound;
        FixedVector MaxParkableBound;

        void Pending();
        void CancelPending();
        void Enter();
        void Leave();
    };

    BossLogic(std::unique_ptr<UnitStatus> status, FixedVector startPos);
    /// Lets go of what is bound to the boss while its own tile bookkeeping is still here.
    ~BossLogic() override { AutoDispose.Dispose(); }

    bool IsBoss() const override { return true; }
    int8_t TeamId() const override { return -1; }
    UnitSide Side() const override { return UnitSide::Enemy; }
    FixedPoint EnterTileThreshold() const override { return MoveData::EnterTileThreshold; }
    /// Clamps into the body's parkable area, then snaps to the body's grid.
    void SetTargetPos(FixedVector position) override;
    void InitMove() override;
    std::optional<FixedVector> SearchParkablePos(FixedVector targetPos, FixedVector myPos) override;
    bool TryRepath() override;
    void BossMoveMethod();

    const MoveData* BossMove() const { return bossMove.get(); }

private:
    std::unique_ptr<MoveData> bossMove;
};

} // namespace zorvan
