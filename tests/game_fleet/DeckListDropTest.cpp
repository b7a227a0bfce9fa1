/*
 * Drops and taps the member plates of a fleet, then checks the edit buffer, the callbacks and the
 * plates. A drop on the list empties the slot in the buffer and reports the ship through onRemove,
 * while the plate returns to its slot with no data. The support plate refuses both ways out.
 */
#include "FleetFixture.h"
#include "data/model/CommonTempData.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/fleet/ShipDeckListGridAdapter.h"
#include "game/fleet/ShipDeckPlateHandler.h"
#include "game/fleet/ShipDeckSlotBase.h"

namespace zorvan {
namespace {

/// The member screen's slots with their plates, and its ship list as a drop target.
class DeckListDrop : public FleetFixture {
protected:
    void SetUp() override {
        FleetFixture::SetUp();
        Deck().formationScreenMode = DeckTempData::eFormationScreenMode::Deck;
        StoreFleet(1, {1, 2, 0, 0, -1, 0, 0, 0});
        // The clone copies the fleet that currentDeckId names, so the fleet has to be stored and
        // chosen first.
        Deck().currentDeckId = 1;
        Deck().CloneToTempFromWorkData();
        Object& root = world->CreateObject("Members");
        root.AddComponent<RectTransform>();
        Object& container = root.CreateChild("Slots");
        container.AddComponent<RectTransform>();
        for (int slot = 1; slot <= 8; ++slot) {
            Object& holder = container.CreateChild("Slot" + std::to_string(slot));
            holder.AddComponent<RectTransform>();
            holder.AddComponent<ShipDeckSlotBase>();
            Object* built = templates.Instantiate(*world, "ZorvanPrefabs/Deck/ShipDeckPlate", &holder);
            ASSERT_TRUE(built);
            auto* plate = built->GetComponent<ShipDeckPlateHandler>();
            int32_t value = DeckDefine::MemberAt(*Deck().members, slot);
            // The support slot and an empty slot both get null data below, because neither value
            // is above 0; isSupport is what tells them apart.
            plate->isSupport = value == DeckDefine::FriendKey;
            plate->index = slot;
            plate->SetData(value > 0 ? work->shipWorkData->GetShipData(value) : nullptr, true);
            members.push_back(plate);
        }
        list = &world->CreateObject("List").AddComponent<ShipDeckListGridAdapter>();
        list->onRemove = [this](int32_t shipId) { removed.push_back(shipId); };
        Frame();
    }

    /// Drags the plate of `slot` and drops it on the list; the end of the drag follows the drop.
    void DropOnList(int slot) {
        ShipDeckPlateHandler* plate = members[static_cast<size_t>(slot - 1)];
        PointerEvent event;
        event.pointerDrag = &plate->GetObject();
        plate->OnBeginDrag(event);
        list->OnDrop(event);
        plate->OnEndDrag(event);
        // Eight frames of 0.05 s make 0.4 s, enough for the plate to fly back and the input gate
        // to open again.
        Frames(8, 0.05);
    }

    std::vector<int32_t> Buffer() {
        std::vector<int32_t> values;
        for (int32_t slot = 1; slot <= 8; ++slot) {
            values.push_back(DeckDefine::MemberAt(*Deck().members, slot));
        }
        return values;
    }

    // Entry slot - 1 is the plate built for that slot; the objects in the world own the plates.
    std::vector<ShipDeckPlateHandler*> members;
    ShipDeckListGridAdapter* list = nullptr;
    std::vector<int32_t> removed;
};

TEST_F(DeckListDrop, AMemberDroppedOnTheListLeavesTheFleetAndItsPlateFliesBackEmpty) {
    DropOnList(2);
    EXPECT_EQ(Buffer(), (std::vector<int32_t>{1, 0, 0, 0, -1, 0, 0, 0}));
    EXPECT_EQ(removed, (std::vector<int32_t>{2}));
    ShipDeckPlateHandler* emptied = members[1];
    EXPECT_FALSE(emptied->data);
    // The plate survives the removal and hangs under the holder of slot 2 again.
    EXPECT_EQ(emptied->GetObject().Parent()->GetComponent<ShipDeckSlotBase>()->slotIndex(), 2);
    EXPECT_FALSE(emptied->_canvasGroup->blocksRaycasts) << "an empty slot lets taps through";
    EXPECT_FALSE(temp->commonTempData->currentPlate);
    EXPECT_TRUE(InputGate::IsInteractable());
}

TEST_F(DeckListDrop, TheSupportPlateCannotBeDroppedOnTheList) {
    DropOnList(5);
    // The refused drop leaves no trace: slot 5 keeps its -1, onRemove is not called and the plate
    // still takes taps.
    EXPECT_EQ(Buffer(), (std::vector<int32_t>{1, 2, 0, 0, -1, 0, 0, 0}));
    EXPECT_TRUE(removed.empty());
    EXPECT_TRUE(members[4]->isSupport);
    EXPECT_TRUE(members[4]->_canvasGroup->blocksRaycasts);
}

TEST_F(DeckListDrop, ATappedMemberLeavesTheFleetButTheSupportPlateStays) {
    std::vector<int32_t> told;
    for (ShipDeckPlateHandler* plate : members) {
        plate->onClick = [&told](int32_t shipId) { told.push_back(shipId); };
    }
    members[0]->OnClick();
    members[4]->OnClick();
    EXPECT_EQ(Buffer(), (std::vector<int32_t>{0, 2, 0, 0, -1, 0, 0, 0}));
    // A tap reports the ship id, here 1 from slot 1; the tap on the support plate reports nothing.
    EXPECT_EQ(told, (std::vector<int32_t>{1}));
}

} // namespace
} // namespace zorvan
