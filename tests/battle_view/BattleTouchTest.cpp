/*
 * Plays the player's finger on a running battle: world positions are projected to pixels, sent as
 * mouse events, and the outcome is read at two ends. One is what the views show, such as the
 * selection mark and the tile overlays; the other is the inputs the lockstep hands out, which the
 * fixture records. A few frames must pass between a gesture and the check of its inputs. Aiming,
 * retreating and the bound frame are triggered by direct calls instead of touches.
 */
#include "BattleClient.h"
#include "battle/lockstep/LsManager.h"
#include "battle/units/GameManager.h"
#include "battle/units/GridMethods.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/view/AimingController.h"
#include "battle/view/BattleGridView.h"
#include "battle/view/BattleStage.h"
#include "battle/view/GridRenderer.h"
#include "battle/view/SelectMark.h"
#include "battle/view/UIManager.h"
#include "battle/view/UnitSwap.h"
#include "battle/view/UnitTapSender.h"
#include "battle/view/UnitVisual.h"
#include "data/model/ShipTypeClass.h"
#include "engine/scene/World.h"

#include <vector>

namespace zorvan {

namespace {

class BattleTouchTest : public StartedBattleClient {
protected:
    // Runs after the opening 3 s, so `inputs` holds nothing from before that, and a test counts
    // from a battle already under way.
    void Started() override {
        received = LsManager::Receive().Subscribe([this](const proto::UserInput& input) { inputs.push_back(input); });
    }
    void TearDown() override {
        // Ended before the client closes: the handler writes to `inputs` through the captured
        // fixture and has no business with a battle being taken down.
        received.Dispose();
        BattleClient::TearDown();
    }

    glm::vec2 Pixel(glm::vec3 world) {
        return BattleStage::Instance()->MainCamera->WorldToScreen(world, GetHost().ScreenSize());
    }
    glm::vec2 PixelOf(UnitLogic* unit) {
        // Half a unit above the view's origin, so the pixel lies on the ship's figure rather than
        // at its foot.
        return Pixel(UnitVisual::Get(unit)->GetObject().transform.Position() + glm::vec3(0, 0.5f, 0));
    }
    /// The player's ships standing still, in id order.
    std::vector<UnitLogic*> Ships() {
        std::vector<UnitLogic*> ships;
        for (const auto& [id, unit] : GameManager::PlayerUnits()) {
            ships.push_back(unit);
        }
        return ships;
    }
    // The player's own orders as received; automatic moves are left out, as they would spoil the
    // counts. The list is not emptied during a test, so a count covers all gestures so far.
    std::vector<proto::MoveInput> Moves() {
        std::vector<proto::MoveInput> moves;
        for (const proto::UserInput& input : inputs) {
            if (input.has_move() && !input.move().auto_()) {
                moves.push_back(input.move());
            }
        }
        return moves;
    }

    std::vector<proto::UserInput> inputs;
    Disposable received;
};

TEST_F(BattleTouchTest, APressSelectsTheShipAndTheMarkFollowsIt) {
    UnitLogic* ship = Ships().front();
    Tap(PixelOf(ship));
    Frames(10);
    EXPECT_EQ(UIManager::CurrentUnit(), ship);
    auto* mark = GetWorld().FindObjectOfType<SelectMark>();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->Current(), ship);
    EXPECT_TRUE(mark->Shown());
    Shot("selected");
    // The mark's animator springs it open under the ship and folds it away once nothing is selected.
    Seconds(0.5);
    EXPECT_NEAR(mark->GetObject().transform.LocalScale().x, 1.0f, 0.06f);
    UIManager::Instance()->CurrentUnit.Set(nullptr);
    Seconds(0.4);
    EXPECT_FALSE(mark->Shown());
    EXPECT_NEAR(mark->GetObject().transform.LocalScale().x, 0.0f, 1e-3f);
}

// The finger goes to 6.3, beyond the player's last column, and the target tile is held to column 4
// in the same row.
TEST_F(BattleTouchTest, ADragShowsTheTargetTileAndIsHeldToTheSidesColumns) {
    UnitLogic* ship = Ships().front();
    glm::vec3 from = UnitVisual::Get(ship)->GetObject().transform.Position();
    float row = ship->Pos().z.ToFloat();
    Drag(PixelOf(ship), Pixel({6.3f, 0, row}), false);
    Shot("dragging");
    UnitTapSender* sender = UnitVisual::Get(ship)->TapSender.Get();
    ASSERT_TRUE(sender->TargetPos());
    EXPECT_EQ(sender->TargetPos()->x, FixedPoint(4));
    GridRenderer* move = UnitTapSender::GridMove();
    ASSERT_NE(move, nullptr);
    EXPECT_TRUE(move->GetObject().ActiveSelf());
    EXPECT_NEAR(move->GetObject().transform.Position().x, 4.0f, 1e-3f);
    ASSERT_NE(UnitTapSender::GridAttack(), nullptr);
    EXPECT_TRUE(UnitTapSender::GridAttack()->GetObject().ActiveSelf());
    // Let go at the same far point: the order must carry the held column 4, not the column under
    // the finger.
    Release(Pixel({6.3f, 0, row}));
    Frames(6);
    std::vector<proto::MoveInput> moves = Moves();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].unitid(), ship->UnitId);
    EXPECT_EQ(moves[0].x(), 4);
    EXPECT_EQ(moves[0].z(), RoundToCell(ship->Pos()).z.RoundToInt());
    Seconds(1);
    EXPECT_FALSE(UnitTapSender::GridMove()->GetObject().ActiveSelf()) << "the overlays fade when the drag ends";
    EXPECT_GT(UnitVisual::Get(ship)->GetObject().transform.Position().x, from.x) << "the view glides after its unit";
}

TEST_F(BattleTouchTest, DroppingAShipOnAnotherSwapsThem) {
    std::vector<UnitLogic*> ships = Ships();
    UnitLogic* a = ships[0];
    UnitLogic* b = ships[1];
    // Both cells are noted before the drag, since the orders are checked against where the ships
    // stood, not where they end up.
    FixedVector cellA = RoundToCell(a->Pos());
    FixedVector cellB = RoundToCell(b->Pos());
    Drag(PixelOf(a), Pixel({cellB.x.ToFloat(), 0, cellB.z.ToFloat()}), false);
    EXPECT_EQ(UIManager::UnitSwap()->Current(), b);
    Release(Pixel({cellB.x.ToFloat(), 0, cellB.z.ToFloat()}));
    Frames(6);
    std::vector<proto::MoveInput> moves = Moves();
    // A swap is sent as two moves, the dragged ship's first, each naming the other ship's old
    // cell.
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].unitid(), a->UnitId);
    EXPECT_EQ(std::make_pair(moves[0].x(), moves[0].z()),
              std::make_pair(int64_t{cellB.x.RoundToInt()}, int64_t{cellB.z.RoundToInt()}));
    EXPECT_EQ(moves[1].unitid(), b->UnitId);
    EXPECT_EQ(std::make_pair(moves[1].x(), moves[1].z()),
              std::make_pair(int64_t{cellA.x.RoundToInt()}, int64_t{cellA.z.RoundToInt()}));
}

// The first tap only selects and must add no move. The tap at 4.6 is refused outright, not held to
// column 4 as a drag would be, while 3.2 rounds to column 3 and is ordered.
TEST_F(BattleTouchTest, AWaterTapMovesTheSelectedShipOnlyWithinItsColumns) {
    UnitLogic* ship = Ships().front();
    Tap(PixelOf(ship));
    float row = RoundToCell(ship->Pos()).z.ToFloat();
    // 4.6 rounds to column 5, which is not the player's.
    Tap(Pixel({4.6f, 0, row}));
    Frames(4);
    EXPECT_TRUE(Moves().empty());
    Tap(Pixel({3.2f, 0, row}));
    Frames(4);
    ASSERT_EQ(Moves().size(), 1u);
    EXPECT_EQ(Moves()[0].x(), 3);
}

TEST_F(BattleTouchTest, PointingAGunShipAtAnEnemyAimsAndMovesItToTheEnemysLineEvenWithoutTheAi) {
    UnitLogic* ship = nullptr;
    for (UnitLogic* candidate : Ships()) {
        if (!ShipTypeClass::IsCV(candidate->Status->ShipType)) {
            ship = candidate;
            break;
        }
    }
    ASSERT_NE(ship, nullptr);
    for (int second = 0; second < 20 && GameManager::EnemyUnits().empty(); ++second) {
        Seconds(1);
    }
    ASSERT_FALSE(GameManager::EnemyUnits().empty());
    UnitLogic* enemy = GameManager::EnemyUnits().begin()->second;
    // The tutorial's battle runs without the auto-battle AI; the HUD's repositioning must not need it.
    GameManager::Live().AutoPlayer.reset();
    UIManager::SelectUnit(ship->UnitId, true);
    // With a ship selected, choosing an enemy leaves the selection alone; it gives the ship her
    // target and orders one move into the enemy's row.
    UIManager::SelectUnit(enemy->UnitId, true);
    Frames(4);
    EXPECT_EQ(UIManager::CurrentUnit(), ship) << "an enemy is never the selection";
    AimingController* aiming = UnitVisual::Get(ship)->Aiming.Get();
    ASSERT_NE(aiming, nullptr);
    EXPECT_EQ(aiming->Target(), &UnitVisual::Get(enemy)->GetObject());
    EXPECT_FLOAT_EQ(aiming->duration, 1.2f) << "the mark shows for its clip's length";
    EXPECT_TRUE(aiming->GetObject().ActiveSelf());
    std::vector<proto::MoveInput> moves = Moves();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].unitid(), ship->UnitId);
    EXPECT_EQ(moves[0].z(), enemy->Pos().z.RoundToInt());
    // Longer than the mark's 1.2 s, so it must have gone off by itself.
    Seconds(1.4);
    EXPECT_FALSE(aiming->GetObject().ActiveSelf());
}

// The limit is strict: at exactly 0.5 the retreat is refused, at 0.5 - 0.1 = 0.4 it is carried
// out. Both tries get the same four frames, so the refusal is not merely an order still on its
// way.
TEST_F(BattleTouchTest, RetreatIsRefusedAtHalfHitPointsAndWorksBelow) {
    UnitLogic* ship = Ships().front();
    Tap(PixelOf(ship));
    UIManagerInstance* hud = UIManager::Instance();
    ship->Status->SetHpRatio(FixedPoint::Half);
    hud->RetreatCurrentUnit();
    Frames(4);
    EXPECT_TRUE(IsAlive(ship));
    ship->Status->SetHpRatio(FixedPoint::Half - FixedPoint::Tenth);
    hud->RetreatCurrentUnit();
    Frames(4);
    EXPECT_TRUE(ship->IsDisposed());
    Seconds(1);
    Shot("retreat");
    // She leaves the battle, not the selection: the mark stays with her.
    EXPECT_EQ(UIManager::CurrentUnit(), ship);
    auto* mark = GetWorld().FindObjectOfType<SelectMark>();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->Current(), ship);
    EXPECT_TRUE(mark->Shown());
}

// The bound includes both ends: columns 1 to 3 make 3 - 1 + 1 = 3 tiles and rows 0 to 1 make two,
// hence the scale. The frame hangs under the tile of its low corner, (1, 0), shifted back by half
// a tile both ways.
TEST_F(BattleTouchTest, ABoundFrameLiesOnItsTilesFromTheLowCorner) {
    Object& frame = GetWorld().CreateObject("Frame");
    auto& renderer = frame.AddComponent<GridBoundRenderer>();
    renderer.Set(GridBound(1, 3, 0, 1));
    BattleGridView* grid = BattleGridView::Instance();
    ASSERT_TRUE(grid);
    EXPECT_EQ(frame.Parent(), grid->TileObject(1, 0));
    EXPECT_EQ(frame.transform.LocalPosition(), glm::vec3(-0.5f, -0.5f, 0));
    EXPECT_EQ(frame.transform.LocalScale(), glm::vec3(3, 2, 1)) << "three columns by two rows";
}

} // namespace

} // namespace zorvan
