/*
 * Drags formation plates by calling the pointer handlers directly, then steps frames until the
 * move is over. A drop changes the buffer at once, while the plates need time to travel and the
 * input gate stays shut. isModified tells whether the buffer differs from the stored fleet, and
 * switching fleets loads the buffer anew.
 */
#include "FleetFixture.h"
#include "data/model/CommonTempData.h"
#include "engine/canvas/Image.h"
#include "game/fleet/FleetShipParts.h"
#include "game/fleet/ShipFormationPlateEquipmentSlotHandler.h"

namespace zorvan {
namespace {

class FormationDrag : public FleetFixture {
protected:
    void SetUp() override {
        FleetFixture::SetUp();
        Deck().formationScreenMode = DeckTempData::eFormationScreenMode::Deck;
        StoreFleet(1, {1, 2, 0, 0, -1, 3, 0, 0});
        StoreFleet(2, {4, 0, 0, 0, -1, 0, 0, 0});
        Deck().currentDeckId = 1;
        Deck().CloneToTempFromWorkData();
        // SetDeck shows the fleet in the buffer, so the clone comes first.
        screen->SetDeck();
        Frame();
    }

    /// Picks up the plate of `slot` as the pointer does.
    PointerEvent Pick(int slot) {
        PointerEvent event;
        event.position = {400, 500};
        event.pointerDrag = &PlateIn(slot)->GetObject();
        PlateIn(slot)->OnBeginDrag(event);
        return event;
    }

    static bool FlagShown(ShipFormationPlateHandler* plate) { return plate->_flagShipMark->ActiveSelf(); }
};

TEST_F(FormationDrag, ADropSwapsThePlatesIn02SecondsAndTheFlagshipMarkFollowsSlotOne) {
    // Both plates are held by pointer, because the swap changes what PlateIn returns for their
    // slots.
    ShipFormationPlateHandler* first = PlateIn(1);
    ShipFormationPlateHandler* empty = PlateIn(3);
    EXPECT_TRUE(FlagShown(first));

    PointerEvent event = Pick(1);
    // The drop comes before the end of the drag.
    Slot(3).OnDrop(event);
    first->OnEndDrag(event);
    EXPECT_EQ(Buffer(), (std::vector<int32_t>{0, 2, 1, 0, -1, 3, 0, 0}));
    EXPECT_TRUE(screen->isModified.Value());
    EXPECT_FALSE(InputGate::IsInteractable()) << "the input waits for the move";
    // Three frames are 0.15 s, short of the 0.2 s move; three more make 0.3 s, and the gate is
    // open.
    Frames(3, 0.05);
    EXPECT_FALSE(InputGate::IsInteractable());
    Frames(3, 0.05);
    EXPECT_TRUE(InputGate::IsInteractable());
    EXPECT_EQ(PlateIn(3), first);
    EXPECT_EQ(PlateIn(1), empty);
    EXPECT_FALSE(FlagShown(first)) << "the flagship mark stays with slot 1";
    EXPECT_FALSE(temp->commonTempData->currentPlate);

    // Swapped back, the fleet is the stored one again.
    PointerEvent back = Pick(3);
    Slot(1).OnDrop(back);
    first->OnEndDrag(back);
    Frames(8, 0.05);
    EXPECT_EQ(Buffer(), (std::vector<int32_t>{1, 2, 0, 0, -1, 3, 0, 0}));
    // The flag is no mere record that an edit took place: it falls again once the buffer equals
    // the stored fleet.
    EXPECT_FALSE(screen->isModified.Value());
    EXPECT_TRUE(FlagShown(first));
}

TEST_F(FormationDrag, TheSupportPlateCarriesItsPlaceAndAMissFliesBack) {
    ShipFormationPlateHandler* supportPlate = PlateIn(5);
    PointerEvent support = Pick(5);
    Slot(8).OnDrop(support);
    supportPlate->OnEndDrag(support);
    Frames(8, 0.05);
    // The -1 moves with the plate, and slot 5 takes the 0 of the empty slot 8.
    EXPECT_EQ(Buffer(), (std::vector<int32_t>{1, 2, 0, 0, 0, 3, 0, -1}));

    ShipFormationPlateHandler* second = PlateIn(2);
    glm::vec3 home = second->GetObject().transform.Position();
    PointerEvent miss = Pick(2);
    second->GetObject().transform.SetPosition(home + glm::vec3(300, 200, 0));
    // With no OnDrop before it, the end of the drag counts as a miss: the plate flies home and the
    // buffer stays as it was.
    second->OnEndDrag(miss);
    EXPECT_FALSE(InputGate::IsInteractable());
    Frames(8, 0.05);
    EXPECT_TRUE(InputGate::IsInteractable());
    EXPECT_EQ(PlateIn(2), second);
    EXPECT_NEAR(second->GetObject().transform.Position().x, home.x, 0.01);
    EXPECT_EQ(Buffer(), (std::vector<int32_t>{1, 2, 0, 0, 0, 3, 0, -1}));
    EXPECT_FALSE(temp->commonTempData->currentPlate);
}

TEST_F(FormationDrag, SwitchingFleetsShowsTheStoredFleetUnchanged) {
    ShipFormationPlateHandler* first = PlateIn(1);
    PointerEvent event = Pick(1);
    Slot(2).OnDrop(event);
    first->OnEndDrag(event);
    Frames(8, 0.05);
    ASSERT_TRUE(screen->isModified.Value());

    screen->SwitchTeam(2);
    // The swap made in fleet 1 is gone from the buffer, which now holds fleet 2 as stored.
    EXPECT_EQ(Buffer(), (std::vector<int32_t>{4, 0, 0, 0, -1, 0, 0, 0}));
    EXPECT_FALSE(screen->isModified.Value());

    // A fleet never stored shows the empty layout, which is not a change either.
    screen->SwitchTeam(3);
    EXPECT_EQ(Buffer(), (std::vector<int32_t>{0, 0, 0, 0, -1, 0, 0, 0}));
    EXPECT_FALSE(screen->isModified.Value());
    EXPECT_TRUE(PlateIn(5)->isSupport);
    EXPECT_FALSE(PlateIn(1)->data);
}

// A redraw leaves the picture on show until the new one lands, and an empty slot that takes two kinds fades
// between their icons evenly, 1.5 s each way.
TEST_F(FormationDrag, ARedrawKeepsThePictureAndTwoKindSlotsFadeLinearly) {
    ShipFormationPlateHandler* plate = PlateIn(1);
    ASSERT_TRUE(plate->parts && plate->parts->picture);
    Image& picture = *plate->parts->picture;
    // Set to full by hand, so that a redraw that cleared the picture would show in the alpha.
    picture.color.a = 1;
    plate->SetUI();
    EXPECT_EQ(picture.color.a, 1) << "the picture does not blink out while it reloads";

    ASSERT_FALSE(plate->_equipmentSlotHandlers.empty());
    ShipFormationPlateEquipmentSlotHandler& slot = *plate->_equipmentSlotHandlers.front();
    ShipWorkData::ShipData::SlotInfo twoKinds(0, EquipSlotFlag::MainWeapon);
    ASSERT_EQ(twoKinds.slotList.size(), 2u);
    slot.SetEmptyData(twoKinds);
    Image& icon = *slot._equipmentTypeIcon;
    Frames(15, 0.05);
    // 15 frames of 0.05 s are 0.75 s, half of 1.5. One frame changes the alpha by about 0.033, so
    // a tolerance of 0.02 notices even a single frame too many.
    EXPECT_NEAR(icon.color.a, 0.5f, 0.02f) << "half way through the first fade";
    Frames(30, 0.05);
    // 45 frames in all are 2.25 s: the first fade ended at 1.5 s and the way back is 0.75 s old.
    EXPECT_NEAR(icon.color.a, 0.5f, 0.02f) << "half way back";
}

} // namespace
} // namespace zorvan
