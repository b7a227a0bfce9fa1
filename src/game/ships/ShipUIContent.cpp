/*
 * Fills a ship plate from a list of part records, each pairing a kind with the scene object that
 * shows it. SetShipUIContents makes one pass over the list: it resolves the object, sets whether
 * it is active, then branches on the kind to write text, a bar value, a sprite or a mark. The
 * small helpers look up the component a part needs and leave the object alone when it has none.
 * Ship values come from the ship's work data and its master row, while the marks also ask the work
 * and temp data managers.
 */
#include "game/ships/ShipUIContent.h"

#include "data/UnitAttr.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/fleet/DeckTempData.h"
#include "engine/canvas/Image.h"
#include "engine/text/Label.h"
#include "ui/animation/FilledBar.h"
#include "ui/items/ItemSprites.h"
#include "ui/items/ShipSprites.h"
#include "ui/widgets/RarityController.h"

#include <string>

namespace zorvan {

void ShipUIContent::Reflect(TypeBuilder<ShipUIContent>& type) {
    type.Field("uIContents", &ShipUIContent::uIContents).Field("obj", &ShipUIContent::obj);
}

namespace {

void SetText(Object& object, const std::string& text) {
    if (Label* label = object.GetComponent<Label>()) {
        label->text = text;
    }
}

void SetRarity(Object& object, int rarity, ZorvanUtility::eRaritySpriteType kind) {
    if (Image* image = object.GetComponent<Image>()) {
        ItemSprites::SetRaritySprite(*image, rarity, kind);
    }
}

} // namespace

namespace ZorvanUtility {

void SetShipUIContents(const std::vector<ShipUIContent>& contents,
                       const std::shared_ptr<ShipWorkData::ShipData>& shipData, bool setMark, bool isSupport) {
    using Kind = ShipUIContent::eUIContent;
    WorkDataManager* work = WorkDataManager::instance();
    for (const ShipUIContent& content : contents) {
        // A record whose object is empty is skipped, so the remaining parts are still filled.
        Object* object = content.obj.Get();
        if (!object) {
            continue;
        }
        // Leaves before the switch, so every case below may dereference shipData.
        if (!shipData) {
            object->SetActive(false);
            continue;
        }
        // Shown again first, because an earlier call with no ship may have hidden this part. The
        // mark cases below then override it with their own condition.
        object->SetActive(true);
        const std::shared_ptr<const Ship>& row = shipData->masterData;
        // Evaluated only where a mark calls it, after setMark and isSupport have passed. Without a
        // work manager the ship counts as Idle, which keeps both busy marks hidden.
        auto state = [&] { return work ? work->GetShipState(shipData->shipId) : WorkDataManager::eShipState::Idle; };
        switch (content.uIContents) {
        case Kind::ShipIcon:
        case Kind::ShipFaceIcon:
            break;
        case Kind::ShipTypeIcon:
            // The master row can be null even when the ship is not. The part then stays visible
            // with whatever it showed before.
            if (row) {
                SetShipTypeIconUI(object->GetComponent<Image>(), row->ShipType);
            }
            break;
        case Kind::ShipTypeIconSmall:
            if (row) {
                SetShipTypeIcon(object->GetComponent<Image>(), row->ShipType);
            }
            break;
        case Kind::Level:
            SetText(*object, std::to_string(shipData->level));
            break;
        case Kind::Rarity:
            if (RarityController* stars = object->GetComponent<RarityController>(); stars && row) {
                stars->SetRarity(row->Rarity);
            }
            break;
        case Kind::ExpeditionMark:
            object->SetActive(setMark && !isSupport && state() == WorkDataManager::eShipState::Expedition);
            break;
        case Kind::CombatMark:
            object->SetActive(setMark && !isSupport && state() == WorkDataManager::eShipState::Combat);
            break;
        case Kind::ShipName:
            if (row) {
                SetText(*object, row->ShipName);
            }
            break;
        case Kind::HpBar:
            if (FilledBar* bar = object->GetComponent<FilledBar>()) {
                // The maximum is the sum over the attribute's parts. With hp 150 and a sum of 600
                // the bar gets 0.25; the casts keep this from being an integer division, and a
                // maximum of 0 gives an empty bar instead of a division by zero.
                int32_t maxHp = ShipWorkDataExtension::Sum(shipData->GetAttr(UnitAttr::MaxHp));
                bar->SetValue(maxHp > 0 ? static_cast<float>(shipData->hp) / static_cast<float>(maxHp) : 0.0f);
            }
            break;
        case Kind::Cost:
            if (row) {
                SetText(*object, std::to_string(isSupport ? 0 : row->Cost));
            }
            break;
        case Kind::ItemRarityFrame:
            if (row) {
                SetRarity(*object, row->Rarity, eRaritySpriteType::ItemFrame);
            }
            break;
        case Kind::ShipRarityFrame:
            if (row) {
                SetRarity(*object, row->Rarity, eRaritySpriteType::ShipFrame);
            }
            break;
        case Kind::InDeckMark: {
            TempDataManager* temp = TempDataManager::instance();
            bool expeditionFleets = temp && temp->deckTempData &&
                                    temp->deckTempData->deckScreenMode == DeckTempData::eDeckScreenMode::Expedition;
            // Requires the Idle state, so this mark cannot show together with the expedition or
            // combat mark for the same ship. It also needs the deck screen to be in expedition
            // mode; missing temp data counts as not being in that mode.
            object->SetActive(setMark && !isSupport && work && work->IsInDeck(shipData->shipId) &&
                              state() == WorkDataManager::eShipState::Idle && expeditionFleets);
            break;
        }
        }
    }
}

} // namespace ZorvanUtility
} // namespace zorvan
