/*
 * Builds the world that the fleet tests share: state with four owned ships, a canvas with a
 * formation screen, and eight slots with a plate each. Tests store a fleet, choose it, clone it
 * into the edit buffer, act on slots and plates, and read the buffer back. Type registration, the
 * picture source and the template files have to be in place before the first plate is
 * instantiated.
 */
#pragma once

#include "data/state/StateFixture.h"
#include "data/state/StateTypes.h"
#include "data/state/fleet/DeckTempData.h"
#include "data/state/fleet/DeckWorkData.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "framework/TextLookup.h"
#include "game/fleet/FleetTypes.h"
#include "game/fleet/FormationScreen.h"
#include "game/fleet/ShipFormationPlateHandler.h"
#include "game/fleet/ShipFormationPlateSlotHandler.h"
#include "support/SceneTemplates.h"
#include "ui/widgets/InputGate.h"
#include "ui_animation/FakeSceneFlags.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

/// The state fixture with an open input gate, owned ships 1 to 4, and the formation screen's eight slots holding
/// the real formation plates, built from the content's templates.
class FleetFixture : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        world->time.targetFrameRate = 0;
        TypeRegistry& registry = TypeRegistry::Instance();
        RegisterInterfaceTypes(registry);
        RegisterStateTypes(registry);
        RegisterFleetTypes(registry);
        templates.Provide<SpriteSource>(&pictures);
        ASSERT_TRUE(AddSceneFiles(templates, {"UI.xml", "Fleet.xml"}));
        // Each key stands as its own text, so looked-up texts do not depend on the content's
        // wording. The source is not tied to this fixture object, which is why TearDown clears it.
        TextLookup::SetSource([](std::string_view key) { return std::string(key); });
        for (int id = 1; id <= 4; ++id) {
            work->shipWorkData->AddShip(Ship(id));
        }

        Object& root = world->CreateObject("Canvas");
        root.AddComponent<Canvas>().SetScreenSize({1920, 1080});
        root.AddComponent<RectTransform>();
        screen = &root.AddComponent<FormationScreen>();
        Object& slots = root.CreateChild("Slots");
        slots.AddComponent<RectTransform>();
        for (int slot = 1; slot <= DeckDefine::AllMemberCnt; ++slot) {
            Object& holder = slots.CreateChild("Slot" + std::to_string(slot));
            // The slots lie 220 apart around the middle: slot 1 at -770, slot 8 at 770.
            holder.AddComponent<RectTransform>().SetAnchoredPosition({slot * 220.0f - 990.0f, 0});
            auto& handler = holder.AddComponent<ShipFormationPlateSlotHandler>();
            handler.screen = screen;
            // Slot() relies on this order: the handler of slot n sits at index n - 1.
            screen->_slotHandlers.emplace_back(&handler);
            Object* plate = templates.Instantiate(*world, "Fleet/FormationPlate", &holder);
            ASSERT_TRUE(plate);
            plates.push_back(plate->GetComponent<ShipFormationPlateHandler>());
            plates.back()->InitSubject();
        }
        Frame();
    }

    void TearDown() override {
        TextLookup::SetSource({});
        StateFixture::TearDown();
    }

    DeckTempData& Deck() { return *temp->deckTempData; }

    /// Stores fleet `deckId` with the eight slot values.
    void StoreFleet(int32_t deckId, std::vector<int32_t> values) {
        proto::DeckInfo info;
        info.set_deckid(deckId);
        for (int32_t value : values) {
            info.add_shipids(value);
        }
        // A fleet already stored under this id is replaced.
        work->deckWorkData->deckDic.insert_or_assign(deckId, std::make_shared<DeckWorkData::DeckData>(info));
    }

    // Reads the edit buffer, not the stored fleet, in slot order: a ship id, 0 for an empty slot,
    // -1 for the support ship.
    std::vector<int32_t> Buffer() {
        std::vector<int32_t> values;
        for (int32_t slot = 1; slot <= DeckDefine::AllMemberCnt; ++slot) {
            values.push_back(DeckDefine::MemberAt(*Deck().members, slot));
        }
        return values;
    }

    ShipFormationPlateSlotHandler& Slot(int slot) { return *screen->_slotHandlers[static_cast<size_t>(slot - 1)]; }
    // Looks up the plate the slot holds now, which after a swap is not the one built there;
    // `plates` keeps the build order. Null when the slot's plate is of another type.
    ShipFormationPlateHandler* PlateIn(int slot) {
        return dynamic_cast<ShipFormationPlateHandler*>(Slot(slot).Plate());
    }

    // Declared before the templates, which are given its address, so that it is destroyed after
    // them.
    AnyPicture pictures;
    TemplateLibrary templates{TypeRegistry::Instance()};
    testing::FakeSceneFlags flags;
    // Refers into flags, so flags has to be declared first.
    std::vector<bool>& stack = flags.stack;
    FormationScreen* screen = nullptr;
    std::vector<ShipFormationPlateHandler*> plates;
};

} // namespace zorvan
