/*
 * Plays the ship list screen from its real template and checks the grid, the plates, the sort and
 * filter popup and the tutorial lock. Ships are given out first and the screen is opened
 * afterwards, since it builds its list on opening. Animations and popups advance through Frames(),
 * and pictures arrive when a test delivers them. Choices are read back from the filter parameters
 * in `temp` and, across a Restart(), from the persistent store.
 */
#include "ShipsFixture.h"
#include "data/model/CommonTempData.h"
#include "data/state/FilterPersistentData.h"
#include "data/state/title/PlayerTempData.h"
#include "data/state/title/PlayerWorkData.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Toggle.h"
#include "engine/text/Label.h"
#include "game/ships/ShipListGridAdapter.h"
#include "game/ships/ShipListPlateHandler.h"
#include "game/ships/ShipListScreen.h"
#include "ui/StretchFromOriginPopup.h"
#include "ui/animation/SceneFlags.h"
#include "ui/items/FilterPopupManager.h"
#include "ui/items/ShipFilterPopup.h"
#include "ui/widgets/UISound.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zorvan {
namespace {

class ShipList : public ShipsFixture {
protected:
    /// Builds the screen and plays it in, as the scene manager does.
    ShipListScreen& Open() {
        ShipListScreen& screen = Build<ShipListScreen>("Screens/MaintenanceRoom/ShipList");
        screen.InitScreen();
        Frames(20);
        return screen;
    }

    // Keeps the order of the list, so the result can be used to check sorting as well as
    // membership.
    static std::vector<int> Ids(const std::vector<std::shared_ptr<ShipWorkData::ShipData>>& ships) {
        std::vector<int> ids;
        for (const auto& ship : ships) {
            ids.push_back(ship->shipId);
        }
        return ids;
    }

    /// Confirms the open filter popup with the sort toggle `sortIndex` on.
    void ConfirmFilter(ShipListScreen& screen, size_t sortIndex) {
        screen.OpenFilterPopup();
        Frames(20);
        ShipFilterPopup& popup = *screen._popupManager->_filterPopupScript;
        popup._sortToggleList[sortIndex]->SetIsOn(true);
        // Button 0 of the popup's frame confirms; the cancel test presses button 1.
        screen._popupManager->_frame->buttons[0]->onClick.Invoke();
        Frames(20);
    }

    // Looked up on each call, so it gives the current parameters after a Restart() as well.
    PlayerTempData::FilterParam& Param() { return *temp->playerTempData->shipListFilterParam; }

    /// The ships in view by their place in the list, with where their cells stand.
    static std::map<size_t, glm::vec2> Shown(ShipListScreen& screen) {
        ShipListGridAdapter& grid = *screen._gridAdapter;
        std::map<size_t, glm::vec2> shown;
        for (ListHolder* holder : grid.VisibleHolders()) {
            auto* plate = holder->root->GetComponentInChildren<ShipListPlateHandler>(true);
            // Holders are reused, so one may be hidden or hold no ship; those are not part of the
            // view.
            if (!holder->root->ActiveSelf() || !plate || !plate->data) {
                continue;
            }
            // Finds the ship by pointer. Two cells that showed the same ship would share one
            // entry, so checking the size of the result also catches duplicates.
            auto at = std::find(grid.ships.begin(), grid.ships.end(), plate->data);
            shown[static_cast<size_t>(at - grid.ships.begin())] = holder->Rect()->anchoredPosition;
        }
        return shown;
    }
};

TEST_F(ShipList, CountArrowsAndEmptyState) {
    struct Case {
        int ships;
        bool left;
        bool right;
    };
    // The view holds seven columns of three, 21 ships. The 22nd starts an eighth column, which
    // brings up the right arrow; the left one stays off because the list opens at its start.
    for (Case c : {Case{0, false, false}, Case{21, false, false}, Case{22, false, true}}) {
        SCOPED_TRACE(c.ships);
        // Starts each case with fresh state, so that the ships of the case before are not counted
        // again.
        work->Initialize();
        for (int i = 0; i < c.ships; ++i) {
            Own(100 + i);
        }
        ShipListScreen& screen = Open();
        EXPECT_EQ(screen._countText->text, std::to_string(c.ships));
        EXPECT_EQ(Shown(screen).size(), static_cast<size_t>(std::min(c.ships, 21)));
        EXPECT_EQ(screen._gridAdapter->navigatorLeft->ActiveSelf(), c.left);
        EXPECT_EQ(screen._gridAdapter->navigatorRight->ActiveSelf(), c.right);
        EXPECT_EQ(screen._emptyState->ActiveSelf(), c.ships == 0);
        // The old screen has to be gone before the next one is built in the same world; the frame
        // lets the removal take effect.
        world->Destroy(screen.GetObject());
        Frames(1);
    }
}

TEST_F(ShipList, ShipsFillTheColumnsInListOrderAndTheCellsSpreadOverThePanel) {
    for (glm::ivec2 window : {glm::ivec2{1280, 720}, glm::ivec2{1024, 768}, glm::ivec2{1680, 720}}) {
        SCOPED_TRACE(std::to_string(window.x) + "x" + std::to_string(window.y));
        // Set before the screen is built, so that its layout is made for this window.
        Canvas::SetDefaultScreenSize(window);
        work->Initialize();
        for (int i = 0; i < 30; ++i) {
            Own(100 + i);
        }
        ShipListScreen& screen = Open();
        std::map<size_t, glm::vec2> shown = Shown(screen);
        // The first view holds the first 21 of the list, cell i the ship at i, down each column of three.
        ASSERT_EQ(shown.size(), 21u);
        EXPECT_EQ(shown.rbegin()->first, 20u);
        // Cells are compared with the one before them. Cell 3, for example, starts the second
        // column: further right than cell 2, and level with cell 0. Heights count downwards from
        // zero, so a lower cell has the smaller y.
        for (size_t i = 1; i < 21; ++i) {
            glm::vec2 above = shown[i - 1];
            if (i % 3 == 0) {
                EXPECT_GT(shown[i].x, above.x) << i;
                EXPECT_EQ(shown[i].y, shown[0].y) << i;
            } else {
                EXPECT_EQ(shown[i].x, above.x) << i;
                EXPECT_LT(shown[i].y, above.y) << i;
            }
        }
        // The seven columns reach across the view; the three rows stand in its middle, and reach its top and bottom
        // unless the width holds the plates smaller.
        ShipListGridAdapter& grid = *screen._gridAdapter;
        glm::vec2 view = grid.scrollRect->ViewRect()->Size();
        glm::vec2 cell = grid.CellSize();
        // Positions are the centres of the cells, so half a cell is taken off to get the left edge
        // of cell 0 and added to get the right edge of cell 20.
        EXPECT_NEAR(shown[0].x - cell.x / 2, 0.0f, 1.0f);
        EXPECT_NEAR(shown[20].x + cell.x / 2, view.x, 1.0f);
        // The free space over the first row and under the last one. The minus signs turn the
        // downward, negative y into a distance from the top.
        float above = -shown[0].y - cell.y / 2;
        float below = view.y - (-shown[20].y + cell.y / 2);
        EXPECT_NEAR(above, below, 1.0f);
        float columnGap = shown[3].x - shown[0].x - cell.x;
        // One of two limits must apply: either the rows fill the height, or the width decides the
        // plate size and the columns stand 20 apart.
        EXPECT_TRUE(above < 1.0f || std::abs(columnGap - 20.0f) < 1.0f) << above << " " << columnGap;
        // The panel behind holds the rows with no wide band of empty glass above or below them, also at 4:3.
        float rows = view.y - above - below;
        ASSERT_TRUE(grid.frame);
        float panel = grid.frame->Size().y;
        EXPECT_GE(panel, rows);
        EXPECT_LE(panel, rows + 2 * ShipListGridAdapter::FrameMargin + 1.0f);
        EXPECT_TRUE(grid.navigatorRight->ActiveSelf());
        world->Destroy(screen.GetObject());
        Frames(1);
    }
    // The default size is shared beyond this test, and the loop leaves it at its last window.
    Canvas::SetDefaultScreenSize({1920, 1080});
}

TEST_F(ShipList, FastScrollingShowsOnlyEachPlatesOwnPicture) {
    for (int i = 0; i < 30; ++i) {
        Own(100 + i);
    }
    ShipListScreen& screen = Open();
    ShipListGridAdapter& grid = *screen._gridAdapter;
    // Every step rebinds the cells before any picture has arrived.
    for (float at : {0.3f, 0.8f, 0.1f, 1.0f}) {
        grid.SetNormalizedPosition(at);
        Frames(1);
    }
    // The pictures arrive last asked first, so a stale one that still landed would be the last word.
    std::vector<std::string> asked;
    // Keeps each name once, at the place where it was first asked for; the loop after it delivers
    // them from the last to the first.
    for (const auto& [name, load] : loads) {
        if (std::find(asked.begin(), asked.end(), name) == asked.end()) {
            asked.push_back(name);
        }
    }
    for (auto name = asked.rbegin(); name != asked.rend(); ++name) {
        Deliver(*name);
    }
    // Without a visible cell the loop below would check nothing and pass.
    ASSERT_FALSE(grid.VisibleHolders().empty());
    for (ListHolder* holder : grid.VisibleHolders()) {
        auto* plate = holder->root->GetComponentInChildren<ShipListPlateHandler>(true);
        ASSERT_TRUE(plate && plate->data);
        ASSERT_TRUE(plate->cachedIcon && plate->cachedIcon->sprite);
        // The picture's name is made from the ship the plate holds now: ship 105 must show
        // "ship/105/icon_l".
        EXPECT_EQ(plate->cachedIcon->sprite->name, "ship/" + std::to_string(plate->data->shipId) + "/icon_l")
            << "cell " << holder->itemIndex;
    }
}

TEST_F(ShipList, PlatesShowTheirShipAndCarrierCaptions) {
    Own(1, 12);
    Own(2, 30);
    ShipListPlateHandler& plate = Build<ShipListPlateHandler>("ShipsListCell");
    for (int id : {1, 2}) {
        plate.SetData(work->shipWorkData->GetShipData(id), true);
        // Ship 2 is the carrier of the two, and her gun and torpedo captions use other text ids
        // than ship 1's.
        bool carrier = id == 2;
        EXPECT_EQ(plate._gunPowerLabel->text, carrier ? "property0003" : "property0002");
        EXPECT_EQ(plate._torpedoLabel->text, carrier ? "property0006" : "property0005");
        EXPECT_FALSE(plate._attrGroup->ActiveSelf()) << "attributes hidden until switched on";
    }
    // The plate was last filled with ship 2, owned at level 30.
    Label* level = plate.contents[3].obj->GetComponent<Label>();
    EXPECT_EQ(level->text, "30");
    temp->commonTempData->isShowAttr = true;
    // Setting the flag does not change a plate that is already filled; this call makes it follow.
    plate.SwitchShowType();
    EXPECT_TRUE(plate._attrGroup->ActiveSelf());
    plate.SetData(nullptr, true);
    EXPECT_FALSE(plate.contents[0].obj->ActiveSelf()) << "an empty cell hides its parts";
}

TEST_F(ShipList, SupportModeLeavesOutThePresentSupportShipUntilTheFilterChanges) {
    for (int id : {1, 2, 3, 4}) {
        Own(id);
    }
    // Four ships are owned and number 3 is already the support ship, so the list opens with three.
    work->playerWorkData->profileCard.supportShipId = 3;
    temp->commonTempData->isSelectSupport = true;
    ShipListScreen& screen = Open();
    EXPECT_EQ(screen._countText->text, "3");
    auto firstIds = Ids(screen._gridAdapter->ships);
    EXPECT_EQ(std::count(firstIds.begin(), firstIds.end(), 3), 0);

    // Two changes of order bring the direction back to where it was, so the difference that
    // remains is the list itself, which is now rebuilt without leaving out the support ship.
    screen.SetOrder();
    screen.SetOrder();
    EXPECT_EQ(Ids(screen._gridAdapter->ships).size(), 4u) << "a new order lists the support ship again";
    EXPECT_EQ(screen._countText->text, "3") << "the count stays as first built";
    EXPECT_EQ(persistent->filterPersistentData->shipSort, 1) << "the direction is not stored";

    // Sort toggle 1 is the level. Confirming rebuilds the list and, unlike a change of order, the
    // count with it.
    ConfirmFilter(screen, 1);
    EXPECT_EQ(screen._countText->text, "4");
    EXPECT_EQ(Param().sort, PlayerTempData::eSort::Level);
    EXPECT_EQ(screen._filterText->text, "property0057");
}

TEST_F(ShipList, TheSortKeySurvivesARestartAndTheDirectionDoesNot) {
    Own(1, 5);
    Own(4, 9);
    ShipListScreen& screen = Open();
    screen.SetOrder();
    // One call has turned the default, descending, into ascending. After the restart it must be
    // descending again.
    EXPECT_FALSE(Param().isDescending);
    ConfirmFilter(screen, 2);
    EXPECT_EQ(Param().sort, PlayerTempData::eSort::Cost);
    // The screen is taken down before the state it was built on is replaced by Restart().
    world->Destroy(screen.GetObject());
    Frames(1);

    Restart();
    EXPECT_EQ(Param().sort, PlayerTempData::eSort::Cost);
    EXPECT_TRUE(Param().isDescending);
    ShipListScreen& again = Open();
    EXPECT_EQ(again._filterText->text, "property0058");
    // The two orders differ on purpose: by level, descending, ship 4 with 9 would stand before
    // ship 1 with 5. Ship 1 in front shows that the stored cost sort is in use.
    EXPECT_EQ(Ids(again._gridAdapter->ships), (std::vector<int>{1, 4})) << "cost 5 before cost 3";
}

TEST_F(ShipList, TheFilterPopupShowsOnlyTheParametersAfterACancel) {
    Own(1);
    ShipListScreen& screen = Open();
    // Set before the popup opens, as it sets its toggles from the parameters then. The two bits,
    // 66 together, belong to the first and the last of the six type toggles.
    Param().shipTypeFlag = static_cast<ShipTypeFlag>(2 | 64);
    screen.OpenFilterPopup();
    Frames(20);
    ShipFilterPopup& popup = *screen._popupManager->_filterPopupScript;
    // Reads the toggles anew each time it is called, so the same lambda serves both openings.
    auto onAt = [&] {
        std::vector<bool> on;
        for (const auto& toggle : popup._shipTypeFilterToggleList) {
            on.push_back(toggle->IsOn());
        }
        return on;
    };
    const std::vector<bool> ddAndCv{true, false, false, false, false, true};
    EXPECT_EQ(onAt(), ddAndCv);
    EXPECT_FALSE(popup._shipTypeAll->IsOn());
    // Changes a type and a fleet choice that differ from the parameters, then cancels. If
    // cancelling kept either of them, the next opening would show it.
    popup._shipTypeFilterToggleList[1]->SetIsOn(true);
    popup._fleetAll->SetIsOn(false);
    popup._fleetFilterToggleList[2]->SetIsOn(true);
    screen._popupManager->_frame->buttons[1]->onClick.Invoke();
    Frames(20);

    screen.OpenFilterPopup();
    Frames(20);
    EXPECT_EQ(onAt(), ddAndCv) << "the cancelled type choice is gone";
    EXPECT_TRUE(popup._fleetAll->IsOn());
    EXPECT_FALSE(popup._fleetFilterToggleList[2]->IsOn()) << "the cancelled fleet choice is gone";
    screen.OnPressBackKey();
    Frames(20);
    EXPECT_FALSE(screen._popupManager->_frame->isOpen) << "the back key closes the popup";
    EXPECT_EQ(manager->nextScreenId, ScreenDefine::eScreenId::Blank) << "and only the popup";
    screen.OpenFilterPopup();
    Frames(20);
    // Confirms without touching a toggle. The flags must come back from the toggles exactly as
    // they went in: 66 for the types, and All for the fleets, not a sum of single fleets.
    screen._popupManager->_frame->buttons[0]->onClick.Invoke();
    Frames(20);
    EXPECT_EQ(Param().shipTypeFlag, static_cast<ShipTypeFlag>(2 | 64));
    EXPECT_EQ(Param().fleetTypeFlag, FleetTypeFlag::All);
}

// The filter's toggles click when the player switches one, once a tap, and stay quiet while the popup sets them.
TEST_F(ShipList, TheFilterTogglesClickOnlyForThePlayersTaps) {
    Own(1);
    ShipListScreen& screen = Open();
    Param().shipTypeFlag = static_cast<ShipTypeFlag>(2 | 64);
    std::vector<SoundDefine::eSE> heard;
    // The listener writes into a local vector, so it is removed at the end of the test.
    int listening = UISound::Played().AddListener([&](SoundDefine::eSE se) { heard.push_back(se); });
    screen.OpenFilterPopup();
    Frames(20);
    ShipFilterPopup& popup = *screen._popupManager->_filterPopupScript;
    // Counts just the click sound, since opening a popup may play sounds of its own.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), SoundDefine::eSE::ClickOK), 0) << "opening sets the toggles";

    heard.clear();
    PointerEvent tap;
    // Switching one sort toggle on switches another off. Both change, but the player tapped once,
    // so one click is expected.
    popup._sortToggleList[2]->OnPointerClick(tap);
    EXPECT_TRUE(popup._sortToggleList[2]->IsOn());
    EXPECT_EQ(heard, std::vector<SoundDefine::eSE>{SoundDefine::eSE::ClickOK}) << "one click, not one per toggle";
    heard.clear();
    // Type toggles are independent: the first tap switches this one on and the second off again,
    // and both are heard.
    popup._shipTypeFilterToggleList[1]->OnPointerClick(tap);
    popup._shipTypeFilterToggleList[1]->OnPointerClick(tap);
    EXPECT_EQ(heard, (std::vector<SoundDefine::eSE>{SoundDefine::eSE::ClickOK, SoundDefine::eSE::ClickOK}));
    heard.clear();
    popup._shipTypeAll->SetIsOn(true);
    EXPECT_TRUE(heard.empty()) << "a toggle that code switches makes no sound";
    UISound::Played().RemoveListener(listening);
}

/// The scene manager's gate, as the application installs it.
class OpenGate final : public SceneFlags {
public:
    explicit OpenGate(SceneManager& manager) : manager(manager) {}
    bool IsAnimating() const override { return manager.isAnimating(); }
    void SetAnimating(bool value) override { manager.isAnimating(value); }
    bool IsChangeScreenProcessing() const override { return manager.isChangeScreenProcessing; }
    std::vector<bool>& animationStack() override { return manager.animationStack; }

private:
    // Not owned; the manager must outlive this object.
    SceneManager& manager;
};

TEST_F(ShipList, DuringTheFirstPlayTutorialOnlyTheFirstShipOpens) {
    OpenGate gate(*manager);
    // The source hands out a pointer to the local gate, which is why it is cleared before the test
    // ends.
    SceneFlags::SetSource([&gate] { return &gate; });
    Own(1);
    Own(2);
    // The phase is set before the screen opens, so that the lock is in place from the start.
    persistent->tutorialPersistentData->currentPhase = eTutorialPhase::phase12;
    ShipListScreen& screen = Open();
    // Returns null for a ship that has no cell in view. The calls below don't check for that; with
    // two ships owned, both have a place in the first view.
    auto plateOf = [&](int shipId) -> ShipListPlateHandler* {
        for (ListHolder* holder : screen._gridAdapter->VisibleHolders()) {
            auto* plate = holder->root->GetComponentInChildren<ShipListPlateHandler>(true);
            if (plate->data && plate->data->shipId == shipId) {
                return plate;
            }
        }
        return nullptr;
    };
    PointerEvent tap;
    plateOf(2)->OnPointerClick(tap);
    // 0 means that no ship has been selected.
    EXPECT_EQ(temp->commonTempData->shipIdSelected, 0);
    screen.OnPressBackKey();
    EXPECT_NE(manager->nextScreenId, ScreenDefine::eScreenId::MaintenanceRoomMenu) << "the back key stays too";

    plateOf(1)->OnPointerClick(tap);
    EXPECT_EQ(temp->commonTempData->shipIdSelected, 1);
    EXPECT_EQ(manager->nextScreenId, ScreenDefine::eScreenId::ShipDetail);
    Frames(30);

    persistent->tutorialPersistentData->currentPhase = eTutorialPhase::End;
    // Cleared by hand so that the change to ShipDetail requested above does not hold back the one
    // tested next.
    manager->isChangeScreenProcessing = false;
    // Filled so that the check for an empty stack below shows something: going back to the menu
    // must drop the screens that were piled up.
    manager->screenStack = {ScreenDefine::eScreenId::Port, ScreenDefine::eScreenId::ShipDetail};
    ShipListScreen& after = Open();
    after.OnPressBackKey();
    EXPECT_EQ(manager->nextScreenId, ScreenDefine::eScreenId::MaintenanceRoomMenu);
    EXPECT_TRUE(manager->screenStack.empty());
    Frames(30);
    SceneFlags::SetSource({});
}

} // namespace
} // namespace zorvan
