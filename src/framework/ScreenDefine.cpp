/*
 * Holds two fixed tables, the engine's scene names and the description of each screen, and the
 * lookups over them. Both tables are function-local statics, built on the first call and read-only
 * from then on, so the references, pointers and views handed out stay valid while the program
 * runs. A screen id leads through its row to a template path and a scene id, and that scene id
 * leads through the name list to the name the engine knows. The enumerators in the header and the
 * tables here must change together, since the compiler does not check one against the other.
 */
#include "framework/ScreenDefine.h"

namespace zorvan {

namespace {

using Scene = ScreenDefine::eSceneId;
using Screen = ScreenDefine::eScreenId;

// Fills ScreenData by position, so the arguments must follow the order in which its fields are
// declared. The two names share a type, as do the two flags, so a swapped pair still compiles and
// shows up only on screen.
ScreenDefine::ScreenData Row(std::string path, Scene scene, Screen screen, std::string name, std::string nameEN,
                             bool frame, bool tutorial) {
    return {std::move(path), scene, screen, std::move(name), std::move(nameEN), frame, tutorial};
}

} // namespace

const std::vector<std::string>& ScreenDefine::SceneName() {
    // The position is the scene id: Blank = 0 picks "_blank" and AdmiralRoom = 12 picks the last
    // entry. Inserting or removing a name in the middle shifts each later scene to a wrong name,
    // so a new scene goes at the end with the next id. "_blank" and "_game" differ from their
    // enumerators Blank and Game, so the enumerator's own spelling cannot stand in for this list.
    static const std::vector<std::string> names{"_blank",
                                                "Main",
                                                "Battle",
                                                "Lobby",
                                                "Map",
                                                "Shop",
                                                "ResearchCenter",
                                                "MaintenanceRoom",
                                                "CommunicationRoom",
                                                "WorldMap",
                                                "Story",
                                                "_game",
                                                "AdmiralRoom"};
    return names;
}

// The lambda runs once, when the static is first initialised, which C++ guarantees even if several
// threads arrive together. Later calls only return the finished map.
const OrderedMap<ScreenDefine::eScreenId, ScreenDefine::ScreenData>& ScreenDefine::ScreenDataDictionary() {
    static const OrderedMap<eScreenId, ScreenData> rows = [] {
        // Template and scene are set separately for each row because neither follows from the id.
        // One template can serve several screens: "Screens/WorldMap/Operation" is used by both
        // NormalOperation and PracticeOperation, and "Screens/MaintenanceRoom/Deck" by Deck in the
        // MaintenanceRoom scene and by ExpeditionDeck in WorldMap, although 606 lies in the
        // maintenance room's hundreds. Code that needs to tell such screens apart must therefore
        // compare the screen id, not the path. Empty titles and the frame flag are independent
        // too: Port shows the frame without a title, while GachaResult has titles but no frame.
        const ScreenData list[] = {
            Row("", Scene::Blank, Screen::Blank, "", "", false, false),
            Row("Screens/Battle/Battle", Scene::Battle, Screen::Battle, "", "", false, false),
            Row("Screens/Lobby/Screen", Scene::Lobby, Screen::Lobby, "", "", false, false),
            Row("Screens/Main/BattleResult", Scene::Main, Screen::BattleResult, "", "", false, false),
            Row("Screens/Main/Port", Scene::Main, Screen::Port, "", "", true, true),
            Row("Screens/Story/StoryScreen", Scene::Story, Screen::Story, "", "", false, false),
            Row("Screens/Map/Map", Scene::Map, Screen::Map, "作戦地図", "Operation\nMap", true, true),
            Row("Screens/Map/SupportList", Scene::Map, Screen::SupportList, "盟友選択", "Support\nSelect", true, true),
            Row("Screens/Map/EventMap", Scene::Map, Screen::EventMap, "作戦地図", "Event\nOperation", true, false),
            Row("Screens/WorldMap/OperationMenu", Scene::WorldMap, Screen::OperationMenu, "作戦OS", "Globe\nGIS", true,
                false),
            Row("Screens/WorldMap/Operation", Scene::WorldMap, Screen::NormalOperation, "通常作戦", "Main\nQuest", true,
                false),
            Row("Screens/WorldMap/EventOperation", Scene::WorldMap, Screen::EventOperation, "特殊作戦", "Event\nQuest",
                true, false),
            Row("Screens/WorldMap/Operation", Scene::WorldMap, Screen::PracticeOperation, "訓練海域", "Daily\nQuest",
                true, true),
            Row("Screens/WorldMap/Expedition", Scene::WorldMap, Screen::Expedition, "遠征任務", "Expedition", true,
                true),
            Row("Screens/MaintenanceRoom/Deck", Scene::WorldMap, Screen::ExpeditionDeck, "隊員選択", "Member\nSelect",
                true, false),
            Row("Screens/ResearchCenter/ResearchCenterMenu", Scene::ResearchCenter, Screen::ResearchCenterMenu,
                "開発区画", "Research\nCenter", true, false),
            Row("Screens/ResearchCenter/ShipGacha", Scene::ResearchCenter, Screen::ShipGacha, "建造", "Member\nBuild",
                true, true),
            Row("Screens/ResearchCenter/EquipmentGacha", Scene::ResearchCenter, Screen::EquipmentGacha, "装備開発",
                "Equipment\nDevelopment", true, false),
            Row("Screens/ResearchCenter/ShipGachaPerformance", Scene::ResearchCenter, Screen::ShipGachaPerformance, "",
                "", false, false),
            Row("Screens/ResearchCenter/EquipGachaPerformance", Scene::ResearchCenter, Screen::EquipGachaPerformance,
                "", "", false, false),
            Row("Screens/ResearchCenter/GachaResult", Scene::ResearchCenter, Screen::GachaResult, "結果確認", "Result",
                false, false),
            Row("Screens/MaintenanceRoom/MaintenanceRoomMenu", Scene::MaintenanceRoom, Screen::MaintenanceRoomMenu,
                "整備区画", "Maintenance\nCenter", true, false),
            Row("Screens/MaintenanceRoom/Formation", Scene::MaintenanceRoom, Screen::Formation, "編成",
                "Combat\nFormation", true, true),
            Row("Screens/MaintenanceRoom/Deck", Scene::MaintenanceRoom, Screen::Deck, "隊員選択", "Member\nSelect",
                true, true),
            Row("Screens/MaintenanceRoom/ShipList", Scene::MaintenanceRoom, Screen::ShipList, "隊員一覧",
                "Member\nList", true, false),
            Row("Screens/MaintenanceRoom/ShipReinforcement", Scene::MaintenanceRoom, Screen::ShipReinforcement, "強化",
                "Reinforcement", true, true),
            Row("Screens/MaintenanceRoom/ShipDetail", Scene::MaintenanceRoom, Screen::ShipDetail, "隊員情報",
                "Member\nInformation", true, true),
            Row("Screens/MaintenanceRoom/EquipmentEdit", Scene::MaintenanceRoom, Screen::EquipmentEdit, "装備変更",
                "Equipment\nSelect", true, false),
            Row("Screens/MaintenanceRoom/EquipmentList", Scene::MaintenanceRoom, Screen::EquipmentList, "装備一覧",
                "Equipment\nList", true, true),
            Row("Screens/MaintenanceRoom/ShipSkin", Scene::MaintenanceRoom, Screen::ShipSkin, "外装切替",
                "Cloth\nSelect", true, false),
            Row("Screens/MaintenanceRoom/ShipDetail", Scene::MaintenanceRoom, Screen::SupportShipDetail, "隊員情報",
                "Member\nInformation", true, false),
            Row("Screens/AdmiralRoom/AdmiralRoom", Scene::MaintenanceRoom, Screen::SupportDetail, "提督情報",
                "Admiral\nInformation", true, false),
            Row("Screens/Shop/ShopMenu", Scene::Shop, Screen::ShopMenu, "補給区画", "Supplies\nCenter", true, true),
            Row("Screens/Shop/ShopDetail", Scene::Shop, Screen::ShopDetail, "物資一覧", "Supplies\nList", true, false),
            Row("Screens/CommunicationRoom/CommunicationRoomMenu", Scene::CommunicationRoom,
                Screen::CommunicationRoomMenu, "通信区画", "Communication\nCenter", true, false),
            Row("Screens/CommunicationRoom/FriendList", Scene::CommunicationRoom, Screen::FriendList, "盟友一覧",
                "Friend\nList", true, false),
            Row("Screens/CommunicationRoom/ConfirmationList", Scene::CommunicationRoom, Screen::ConfirmationList,
                "申請処理", "Requset\nList", true, false),
            Row("Screens/CommunicationRoom/SearchList", Scene::CommunicationRoom, Screen::SearchList, "盟友検索",
                "Search", true, false),
            Row("Screens/AdmiralRoom/AdmiralRoom", Scene::AdmiralRoom, Screen::AdmiralRoom, "提督室", "Admiral\nRoom",
                true, true),
            Row("Screens/AdmiralRoom/ShipPicBook", Scene::AdmiralRoom, Screen::ShipPicBook, "隊員名簿",
                "Member\nRoster", true, false),
            Row("Screens/AdmiralRoom/ItemWareHouse", Scene::AdmiralRoom, Screen::ItemWareHouse, "物資一覧",
                "Item\nList", true, false),
            Row("Screens/AdmiralRoom/StoryBook", Scene::AdmiralRoom, Screen::StoryBook, "情報記録", "Document", true,
                false),
            Row("Screens/AdmiralRoom/ShipProfile", Scene::AdmiralRoom, Screen::ShipProfile, "隊員情報",
                "Member\nInformation", true, true),
        };
        OrderedMap<eScreenId, ScreenData> map;
        // Goes in list order, which is not numeric order: EventOperation (204) stands before
        // PracticeOperation (202). Moving a row changes the order seen by code that walks the map.
        for (const ScreenData& row : list) {
            // The key is taken from the row itself, so the key and _screenId cannot disagree. Each
            // row needs an id of its own.
            map.insert({row._screenId, row});
        }
        return map;
    }();
    return rows;
}

// BlackHouse and Title give null, so callers must check before using the row. Blank does have a
// row, with an empty template path, so a non-null result does not yet mean there is something to
// load.
const ScreenDefine::ScreenData* ScreenDefine::Find(eScreenId id) {
    const auto& rows = ScreenDataDictionary();
    auto found = rows.find(id);
    return found == rows.end() ? nullptr : &found->second;
}

std::string_view ScreenDefine::SceneNameOf(eSceneId sceneId) {
    const auto& names = SceneName();
    auto index = static_cast<size_t>(sceneId);
    // With 13 names, id 12 gives "AdmiralRoom" and 13 gives an empty view. The sign is tested on
    // the signed value, because a negative id turns into a huge number once cast to size_t. The
    // view points into the static list, so it may be kept.
    return static_cast<int32_t>(sceneId) >= 0 && index < names.size() ? std::string_view(names[index])
                                                                      : std::string_view();
}

} // namespace zorvan
