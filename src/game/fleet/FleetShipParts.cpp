/*
 * Draws one ship onto the optional parts of a plate: Show sets visibility, texts, icons and busy
 * marks, ShowAttr the attribute numbers, and LoadPicture the picture, which arrives later. The
 * three are independent calls, and a part that is not set is skipped. The one state kept between
 * calls is the pending picture request in pictureLoad, which each LoadPicture with a picture part
 * replaces.
 */
#include "game/fleet/FleetShipParts.h"

#include "data/state/WorkDataManager.h"
#include "engine/canvas/Image.h"
#include "engine/render/SpriteAsset.h"
#include "engine/text/Label.h"
#include "framework/TextLookup.h"
#include "framework/loader/AssetLoader.h"
#include "ui/BaseUI.h"

#include <fmt/format.h>

namespace zorvan {

void FleetShipParts::Reflect(TypeBuilder<FleetShipParts>& type) {
    // pictureLoad is not listed, as it holds a running request and not a part of the plate.
    type.Field("picture", &FleetShipParts::picture)
        .Field("pictureKind", &FleetShipParts::pictureKind)
        .Field("nameLabel", &FleetShipParts::nameLabel)
        .Field("levelLabel", &FleetShipParts::levelLabel)
        .Field("costLabel", &FleetShipParts::costLabel)
        .Field("typeIcon", &FleetShipParts::typeIcon)
        .Field("rarityFrame", &FleetShipParts::rarityFrame)
        .Field("combatMark", &FleetShipParts::combatMark)
        .Field("expeditionMark", &FleetShipParts::expeditionMark)
        .Field("gunPowerLabel", &FleetShipParts::gunPowerLabel)
        .Field("torpedoLabel", &FleetShipParts::torpedoLabel)
        .Field("armorValue", &FleetShipParts::armorValue)
        .Field("gunPowerValue", &FleetShipParts::gunPowerValue)
        .Field("torpedoValue", &FleetShipParts::torpedoValue)
        .Field("antiAirValue", &FleetShipParts::antiAirValue);
}

namespace {

// For parts that are components: the object that carries the component is switched, so anything
// else on it goes with it. ShownObject does the same for parts that are objects themselves.
template <typename T>
void Shown(const Ref<T>& part, bool shown) {
    if (T* target = part.Get()) {
        target->GetObject().SetActive(shown);
    }
}

void ShownObject(const Ref<Object>& part, bool shown) {
    if (Object* target = part.Get()) {
        target->SetActive(shown);
    }
}

void Text(const Ref<Label>& label, std::string text) {
    if (Label* target = label.Get()) {
        target->SetText(std::move(text));
    }
}

} // namespace

// A ship without master data is treated like no ship, because the name, cost, type and rarity are
// all read from that row. The visibility of every part here is set before the early return, so a
// reused plate does not keep marks or labels of its last ship.
void FleetShipParts::Show(const std::shared_ptr<ShipWorkData::ShipData>& ship, bool setMark, bool isSupport) {
    const bool has = ship && ship->masterData;
    Shown(nameLabel, has);
    Shown(levelLabel, has);
    Shown(costLabel, has);
    Shown(typeIcon, has);
    Shown(rarityFrame, has);
    // Idle matches neither mark, so it hides both whenever the state is not looked up: no ship,
    // marks not wanted, or a support ship.
    auto state = WorkDataManager::eShipState::Idle;
    if (has && setMark && !isSupport) {
        if (WorkDataManager* work = WorkDataManager::instance()) {
            state = work->GetShipState(ship->shipId);
        }
    }
    ShownObject(combatMark, state == WorkDataManager::eShipState::Combat);
    ShownObject(expeditionMark, state == WorkDataManager::eShipState::Expedition);
    if (!has) {
        return;
    }
    Text(nameLabel, ship->masterData->ShipName);
    Text(levelLabel, fmt::format("Lv.{}", ship->level));
    Text(costLabel, fmt::format("{}", isSupport ? 0 : ship->masterData->Cost));
    BaseUI* layer = BaseUI::instance();
    if (Image* icon = typeIcon.Get(); icon && layer) {
        icon->sprite = layer->GetShipTypeIconUI(ship->masterData->ShipType);
    }
    if (Image* frame = rarityFrame.Get(); frame && layer) {
        frame->sprite = layer->GetShipRarityFrame(ship->masterData->Rarity);
        // Alpha 0 hides the frame if there is no sprite for the rarity; alpha 1 has to be set
        // again because the plate may have been hidden that way by an earlier ship.
        frame->color = frame->sprite ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0};
    }
}

// Without a ship or its master row the labels keep the text they had.
void FleetShipParts::ShowAttr(const std::shared_ptr<ShipWorkData::ShipData>& ship) {
    if (!ship || !ship->masterData) {
        return;
    }
    const bool carrier = ship->masterData->ShipType == ShipType::CV;
    Text(gunPowerLabel, TextLookup::Get(carrier ? "property0003" : "property0002"));
    Text(torpedoLabel, TextLookup::Get(carrier ? "property0006" : "property0005"));
    // Sum folds the parts of an attribute into the single number that is shown.
    auto total = [&ship](UnitAttr attr) { return fmt::format("{}", ShipWorkDataExtension::Sum(ship->GetAttr(attr))); };
    Text(armorValue, total(UnitAttr::MaxHp));
    Text(gunPowerValue, total(UnitAttr::GunPower));
    Text(torpedoValue, total(UnitAttr::TorpedoPower));
    Text(antiAirValue, total(UnitAttr::AntiAir));
}

void FleetShipParts::LoadPicture(const std::shared_ptr<ShipWorkData::ShipData>& ship, bool keepShown) {
    Image* image = picture.Get();
    if (!image) {
        return;
    }
    image->GetObject().SetActive(ship != nullptr);
    // Replacing the request comes before the null check, so a plate that has just lost its ship
    // also drops the picture still under way for the old one.
    pictureLoad.Set({});
    if (!ship) {
        return;
    }
    if (!keepShown) {
        // Transparent until the load lands, so the new ship is not shown with the picture of the
        // one before.
        image->color = {1, 1, 1, 0};
    }
    // Skin 1203 gives "Ship/1203/Icon_L" for an icon plate and "Ship/1203/Face00" for a face
    // plate.
    std::string path = pictureKind == ePicture::Icon ? fmt::format("Ship/{}/Icon_L", ship->currentSkinId)
                                                     : fmt::format("Ship/{}/Face{:02}", ship->currentSkinId, 0);
    // The image is looked up again when the sprite arrives, since the plate may be gone by then.
    Ref<Image> target(image);
    pictureLoad.Set(J::AssetLoader::Load<SpriteAsset>(path).Subscribe(
        [target](const std::shared_ptr<SpriteAsset>& sprite) {
            if (Image* shown = target.Get(); shown && sprite) {
                shown->sprite = sprite;
                shown->color = {1, 1, 1, 1};
            }
        },
        // A picture that is not there leaves the plate without one.
        [](std::exception_ptr) {}));
}

} // namespace zorvan
