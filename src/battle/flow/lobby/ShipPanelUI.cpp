/*
 * Fills one lobby slot's list with a button per master ship and shows the ship the server confirms
 * for that slot. A press only sends the choice through LobbyManager; the label and the stored
 * fleet change when a BattleShipUpdateCmd with the slot's index reaches Apply. Init has to run
 * first, because it sets the index that Apply stores under and opens the subscription that calls
 * Apply.
 */
#include "battle/flow/lobby/ShipPanelUI.h"

#include "battle/flow/LobbyManager.h"
#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "data/model/ExtensionMethods.h"
#include "data/model/ShipData.h"
#include "data/state/WorkDataManager.h"
#include "data/state/map/MapInfo.h"
#include "data/state/map/MapWorkData.h"
#include "engine/canvas/Button.h"
#include "engine/scene/Object.h"
#include "shell/GameTemplates.h"

#include <fmt/format.h>

namespace zorvan {

void ShipPanelUI::Reflect(TypeBuilder<ShipPanelUI>& type) {
    type.Field("entryTemplate", &ShipPanelUI::entryTemplate);
    type.Field("shipData", &ShipPanelUI::shipData);
    type.Field("content", &ShipPanelUI::content);
}

const std::map<int, std::shared_ptr<const Ship>>& ShipPanelUI::MasterData() {
    // Built on the first call and kept until the program ends, so the master data has to be loaded
    // by then; rows added later do not appear. If two rows share an id, emplace keeps the first.
    static const std::map<int, std::shared_ptr<const Ship>> rows = [] {
        std::map<int, std::shared_ptr<const Ship>> all;
        for (const auto& row : MasterDataManager::instance().masterShipData.GetAll()) {
            if (row) {
                all.emplace(row->Id, row);
            }
        }
        return all;
    }();
    return rows;
}

void ShipPanelUI::Init(int32_t slot) {
    index = slot;
    const auto& rows = MasterData();
    Ref<ShipPanelUI> self(this);
    // Subscribed before the list is built, so a panel without a list or an entry template still
    // stores and shows confirmed ships.
    subscriptions.Add(LobbyManager::Receive<proto::BattleShipUpdateCmd>()
                          .Where([slot](const proto::BattleShipUpdateCmd& update) { return update.index() == slot; })
                          .Subscribe([self](const proto::BattleShipUpdateCmd& update) {
                              if (self) {
                                  self->Apply(update);
                              }
                          }));
    RectTransform* list = content.Get();
    if (!list) {
        Log::Error("[ShipPanelUI] the panel of slot {} has no list", slot);
        return;
    }
    for (const auto& [id, row] : rows) {
        Object* entry = GameTemplates::Instantiate("ShipPanelUI", entryTemplate, list->GetObject());
        if (!entry) {
            return;
        }
        if (Label* text = entry->GetComponentInChildren<Label>(true)) {
            text->SetText(fmt::format("({0}) {1}", id, row->ShipName));
        }
        if (Button* button = entry->GetComponentInChildren<Button>(true)) {
            const int shipId = id;
            // The listener captures two plain numbers, so a press needs nothing of this panel.
            button->onClick.AddListener([slot, shipId] { LobbyManager::SendSetShip(slot, shipId); });
        }
    }
}

void ShipPanelUI::Apply(const proto::BattleShipUpdateCmd& update) {
    const proto::ShipStatus& status = update.shipstatus();
    const int32_t shipId = status.shipid();
    // The battle reads its fleet from the map in progress, which the lobby keeps for itself.
    if (WorkDataManager* work = WorkDataManager::instance(); work && work->mapWorkData) {
        if (!work->mapWorkData->currentMapInfo) {
            work->mapWorkData->currentMapInfo = std::make_shared<MapInfo>();
        }
        MapInfo& map = *work->mapWorkData->currentMapInfo;
        // Members are keyed by slot and statuses by ship id. If slot 1 is confirmed with ship 12
        // and then with 15, members[1] ends as 15.
        map.members.insert_or_assign(index, shipId);
        map.battleShipStatusDic.insert_or_assign(shipId,
                                                 std::make_shared<ShipWorkData::ShipData>(status, std::nullopt));
    }
    const auto& rows = MasterData();
    auto row = rows.find(shipId);
    // An id without a master row is still shown, with an empty name and HP 0.
    std::string name = row != rows.end() ? row->second->ShipName : std::string();
    // The panel shows the row's full strength at that level, not the status's own figure.
    int hp = row != rows.end() ? ExtensionMethods::Hp(*row->second, status.lv()) : 0;
    if (Label* text = shipData.Get()) {
        text->SetText(fmt::format("({0}) {1}\nLevel {2}\nHP {3}", shipId, name, status.lv(), hp));
    }
}

} // namespace zorvan
