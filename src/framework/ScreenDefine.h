#pragma once

#include "core/EnumNames.h"
#include "core/OrderedMap.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

/// Every screen the player can be on, the content scene that holds it, and what the scene and screen bases need
/// to load it and dress the base UI layer for it.
class ScreenDefine {
public:
    ZORVAN_NESTED_ENUM(eSceneId, int32_t, Blank = 0, Main = 1, Battle = 2, Lobby = 3, Map = 4, Shop = 5,
                       ResearchCenter = 6, MaintenanceRoom = 7, CommunicationRoom = 8, WorldMap = 9, Story = 10,
                       Game = 11, AdmiralRoom = 12);

    /// The hundreds group screens by area: 1xx map, 2xx operations, 5xx research center, 6xx maintenance room,
    /// 7xx admiral room, 8xx shop, 9xx communication room. `BlackHouse` and `Title` have no row.
    ZORVAN_NESTED_ENUM(eScreenId, int32_t, BlackHouse = -1, Blank = 0, Battle = 1, BattleResult = 2, Lobby = 3,
                       Port = 4, Title = 15, Map = 100, SupportList = 101, EventMap = 102, OperationMenu = 200,
                       NormalOperation = 201, PracticeOperation = 202, Expedition = 203, EventOperation = 204,
                       ResearchCenterMenu = 500, ShipGacha = 501, EquipmentGacha = 502, ShipGachaPerformance = 503,
                       EquipGachaPerformance = 504, GachaResult = 505, MaintenanceRoomMenu = 600, Formation = 601,
                       Deck = 602, ShipList = 603, ShipReinforcement = 604, ShipDetail = 605, ExpeditionDeck = 606,
                       EquipmentEdit = 607, EquipmentList = 608, ShipSkin = 609, SupportShipDetail = 610,
                       SupportDetail = 611, AdmiralRoom = 700, ItemWareHouse = 701, ShipPicBook = 702, StoryBook = 703,
                       ShipProfile = 704, ShopMenu = 800, ShopDetail = 801, CommunicationRoomMenu = 900,
                       FriendList = 901, ConfirmationList = 902, SearchList = 903, Story = 1000);

    struct ScreenData {
        /// Asset path of the screen's template; empty for `Blank`.
        std::string _template;
        eSceneId _sceneId = eSceneId::Blank;
        eScreenId _screenId = eScreenId::Blank;
        /// Title and English subtitle on the base UI back panel; either may be empty.
        std::string _screenName;
        std::string _screenNameEN;
        /// Show the resources bar and the back panel once the screen has loaded.
        bool isShowBaseUIFrame = false;
        /// Tutorial pages are loaded with the screen.
        bool hasScreenTutorial = false;
    };

    /// The engine's scene name of each scene id, indexed by the id.
    static const std::vector<std::string>& SceneName();
    /// The 43 rows, by screen id, in table order.
    static const OrderedMap<eScreenId, ScreenData>& ScreenDataDictionary();

    /// The row of `id`, or null for a screen without one.
    static const ScreenData* Find(eScreenId id);
    /// The scene name of `sceneId`; empty for a value outside the list.
    static std::string_view SceneNameOf(eSceneId sceneId);
};

} // namespace zorvan
