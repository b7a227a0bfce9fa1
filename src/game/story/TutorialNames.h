/*
 * Holds three compile-time tables about the guidance templates: the full list of names, the few
 * that end by a drag, and the template that loads each one. The tables are tied together by the
 * spelling of the names alone, so a rename has to be made in each table that has the name. All and
 * LoadedBy hold the same 78 names, once each, but in a different order: All runs by series and
 * number, LoadedBy by loading screen. Look a name up by its text, not by its index: All[2] is
 * "TutorialPhase3", while LoadedBy[2] is for "TutorialPhase6".
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace zorvan {

/// Every guidance template that a screen of the game loads from "ZorvanPrefabs/Tutorial/{0}", so that the content
/// build can tell which the guidance table still lacks.
struct TutorialNames {
    // A name fills the {0} of the path, so "TutorialPhase20_1" stands for
    // "ZorvanPrefabs/Tutorial/TutorialPhase20_1". Compare whole names, since "TutorialPhase4" is
    // also the start of "TutorialPhase42_1". The size is written out by hand: a 79th name without
    // a larger size does not compile, but removing a name and keeping 78 compiles and leaves an
    // empty view at the end. A new guidance therefore needs its name here, a larger size here and
    // in LoadedBy, and a pair there; if it ends by the drag on the secretary icon, it belongs in
    // EndInFlick too.
    static constexpr std::array<std::string_view, 78> All{
        "TutorialPhase1", "TutorialPhase2", "TutorialPhase3", "TutorialPhase4", "TutorialPhase5", "TutorialPhase6",
        "TutorialPhase7", "TutorialPhase8", "TutorialPhase9", "TutorialPhase10", "TutorialPhase11", "TutorialPhase12",
        "TutorialPhase13", "TutorialPhase14", "TutorialPhase15", "TutorialPhase16", "TutorialPhase17",
        "TutorialPhase18", "TutorialPhase19", "TutorialPhase20", "TutorialPhase20_1", "TutorialPhase21",
        "TutorialPhase22", "TutorialPhase23", "TutorialPhase24", "TutorialPhase25", "TutorialPhase26",
        "TutorialPhase27", "TutorialPhase28", "TutorialPhase29", "TutorialPhase30", "TutorialPhase31",
        "TutorialPhase32", "TutorialPhase33", "TutorialPhase34", "TutorialPhase35", "TutorialPhase36",
        "TutorialPhase37", "TutorialPhase38", "TutorialPhase39", "TutorialPhase40", "TutorialPhase41",
        "TutorialPhase42", "TutorialPhase42_1", "TutorialPhase42_2",
        // The secretary canvas's, by phase: 1, 3, 10 and 13.
        "ZazudavTutorialPhase1", "ZazudavTutorialPhase2", "ZazudavTutorialMission", "ZazudavTutorialPhase3",
        "ZazudavTutorialPresentBox", "ZazudavTutorialPhase3_1", "ZazudavTutorialPhase4", "ZazudavTutorialMission2",
        "ZazudavTutorialPhase5", "ZazudavTutorialPhase6", "ZazudavTutorialMission3", "ZazudavTutorialMission4",
        // The screen tutorials, each played once.
        "ShopTutorial1", "ShopTutorial2", "ShopTutorial3", "ShopTutorial4", "ShopTutorial5", "ShopTutorial6",
        "CommunicationRoomTutorialPhase1", "CommunicationRoomTutorialPhase2_1", "CommunicationRoomTutorialPhase2_2",
        "CommunicationRoomTutorialPhase2_3", "CommunicationRoomTutorialPhase3", "ExpeditionTutorial_1",
        "ExpeditionTutorial_2", "ExpeditionTutorial_3", "ExpeditionTutorial_4", "ExpeditionTutorial_5",
        "ReinforcementTutorial_1", "ReinforcementTutorial_2", "RegularTutorial1", "RegularTutorial2",
        "RegularTutorial3"};

    /// These end by the drag on the secretary icon that opens her panel; without it the panel cannot be opened.
    static constexpr std::array<std::string_view, 4> EndInFlick{"TutorialPhase1", "TutorialPhase5", "TutorialPhase25",
                                                                "TutorialPhase36"};

    /// The template of the screen that loads each guidance (the secretary's panel for hers), so that the content
    /// build can tell a guidance that points at an object of another screen.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 78> LoadedBy{{
        {"TutorialPhase1", "Screens/Main/Port"},
        {"TutorialPhase2", "Screens/Main/Port"},
        {"TutorialPhase6", "Screens/Main/Port"},
        {"TutorialPhase3", "Screens/ResearchCenter/ResearchCenterMenu"},
        {"TutorialPhase23", "Screens/ResearchCenter/ResearchCenterMenu"},
        {"TutorialPhase4", "Screens/ResearchCenter/ShipGacha"},
        {"TutorialPhase5", "Screens/ResearchCenter/ShipGacha"},
        {"TutorialPhase7", "Screens/WorldMap/OperationMenu"},
        {"TutorialPhase37", "Screens/WorldMap/OperationMenu"},
        {"TutorialPhase8", "Screens/WorldMap/Operation"},
        {"TutorialPhase21", "Screens/WorldMap/Operation"},
        {"TutorialPhase22", "Screens/WorldMap/Operation"},
        {"TutorialPhase38", "Screens/WorldMap/Operation"},
        {"RegularTutorial1", "Screens/WorldMap/Operation"},
        {"TutorialPhase9", "Screens/Map/Map"},
        {"TutorialPhase15", "Screens/Map/Map"},
        {"TutorialPhase16", "Screens/Map/Map"},
        {"TutorialPhase17", "Screens/Map/Map"},
        {"TutorialPhase18", "Screens/Map/Map"},
        {"TutorialPhase19", "Screens/Map/Map"},
        {"TutorialPhase20", "Screens/Map/Map"},
        {"TutorialPhase20_1", "Screens/Map/Map"},
        {"TutorialPhase39", "Screens/Map/Map"},
        {"TutorialPhase42", "Screens/Map/Map"},
        {"TutorialPhase42_1", "Screens/Map/Map"},
        {"TutorialPhase42_2", "Screens/Map/Map"},
        {"RegularTutorial2", "Screens/Map/Map"},
        {"RegularTutorial3", "Screens/Map/Map"},
        {"TutorialPhase10", "Screens/Map/SupportList"},
        {"TutorialPhase40", "Screens/Map/SupportList"},
        {"TutorialPhase11", "Screens/MaintenanceRoom/Formation"},
        {"TutorialPhase14", "Screens/MaintenanceRoom/Formation"},
        {"TutorialPhase41", "Screens/MaintenanceRoom/Formation"},
        {"TutorialPhase12", "Screens/MaintenanceRoom/Deck"},
        {"TutorialPhase13", "Screens/MaintenanceRoom/Deck"},
        {"ExpeditionTutorial_5", "Screens/MaintenanceRoom/Deck"},
        {"TutorialPhase24", "Screens/ResearchCenter/EquipmentGacha"},
        {"TutorialPhase25", "Screens/ResearchCenter/EquipmentGacha"},
        {"TutorialPhase26", "Screens/ResearchCenter/EquipmentGacha"},
        {"TutorialPhase27", "Screens/ResearchCenter/EquipmentGacha"},
        {"TutorialPhase28", "Screens/MaintenanceRoom/ShipList"},
        {"TutorialPhase29", "Screens/MaintenanceRoom/ShipDetail"},
        {"TutorialPhase30", "Screens/MaintenanceRoom/ShipDetail"},
        {"TutorialPhase31", "Screens/MaintenanceRoom/ShipDetail"},
        {"TutorialPhase34", "Screens/MaintenanceRoom/ShipDetail"},
        {"TutorialPhase35", "Screens/MaintenanceRoom/ShipDetail"},
        {"TutorialPhase36", "Screens/MaintenanceRoom/ShipDetail"},
        {"CommunicationRoomTutorialPhase3", "Screens/MaintenanceRoom/ShipDetail"},
        {"TutorialPhase32", "Screens/MaintenanceRoom/EquipmentEdit"},
        {"TutorialPhase33", "Screens/MaintenanceRoom/EquipmentEdit"},
        {"ZazudavTutorialPhase1", "ZorvanPrefabs/ZazudavCanvas"},
        {"ZazudavTutorialPhase2", "ZorvanPrefabs/ZazudavCanvas"},
        {"ZazudavTutorialMission", "ZorvanPrefabs/ZazudavCanvas"},
        {"ZazudavTutorialPhase3", "ZorvanPrefabs/ZazudavCanvas"},
        {"ZazudavTutorialPresentBox", "ZorvanPrefabs/ZazudavCanvas"},
        {"ZazudavTutorialPhase3_1", "ZorvanPrefabs/ZazudavCanvas"},
        {"ZazudavTutorialPhase4", "ZorvanPrefabs/ZazudavCanvas"},
        {"ZazudavTutorialMission2", "ZorvanPrefabs/ZazudavCanvas"},
        {"ZazudavTutorialPhase5", "ZorvanPrefabs/ZazudavCanvas"},
        {"ZazudavTutorialPhase6", "ZorvanPrefabs/ZazudavCanvas"},
        {"ZazudavTutorialMission3", "ZorvanPrefabs/ZazudavCanvas"},
        {"ZazudavTutorialMission4", "ZorvanPrefabs/ZazudavCanvas"},
        {"ShopTutorial1", "Screens/Shop/ShopMenu"},
        {"ShopTutorial4", "Screens/Shop/ShopMenu"},
        {"ShopTutorial2", "Screens/Shop/ShopDetail"},
        {"ShopTutorial3", "Screens/Shop/ShopDetail"},
        {"ShopTutorial5", "Screens/Shop/ShopDetail"},
        {"ShopTutorial6", "Screens/Shop/ShopDetail"},
        {"CommunicationRoomTutorialPhase1", "Screens/CommunicationRoom/CommunicationRoomMenu"},
        {"CommunicationRoomTutorialPhase2_1", "Screens/CommunicationRoom/SearchList"},
        {"CommunicationRoomTutorialPhase2_2", "Screens/CommunicationRoom/SearchList"},
        {"CommunicationRoomTutorialPhase2_3", "Screens/CommunicationRoom/SearchList"},
        {"ExpeditionTutorial_1", "Screens/WorldMap/Expedition"},
        {"ExpeditionTutorial_2", "Screens/WorldMap/Expedition"},
        {"ExpeditionTutorial_3", "Screens/WorldMap/Expedition"},
        {"ExpeditionTutorial_4", "Screens/WorldMap/Expedition"},
        {"ReinforcementTutorial_1", "Screens/MaintenanceRoom/ShipReinforcement"},
        {"ReinforcementTutorial_2", "Screens/MaintenanceRoom/ShipReinforcement"},
    }};
};

} // namespace zorvan
