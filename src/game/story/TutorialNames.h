#pragma once

#include <array>
#include <string_view>

namespace zorvan {

/// Every guidance template that a screen of the game loads from "ZorvanPrefabs/Tutorial/{0}", so that the content
/// build can tell which the guidance table still lacks.
struct TutorialNames {
    static constexpr std::array<std::string_view, 76> All{
        "TutorialPhase1", "TutorialPhase2", "TutorialPhase3", "TutorialPhase4", "TutorialPhase5", "TutorialPhase6",
        "TutorialPhase7", "TutorialPhase8", "TutorialPhase9", "TutorialPhase10", "TutorialPhase11", "TutorialPhase12",
        "TutorialPhase13", "TutorialPhase14", "TutorialPhase15", "TutorialPhase16", "TutorialPhase17",
        "TutorialPhase18", "TutorialPhase19", "TutorialPhase20", "TutorialPhase20_1", "TutorialPhase21",
        "TutorialPhase22", "TutorialPhase23", "TutorialPhase24", "TutorialPhase25", "TutorialPhase26",
        "TutorialPhase27", "TutorialPhase28", "TutorialPhase29", "TutorialPhase30", "TutorialPhase31",
        "TutorialPhase32", "TutorialPhase33", "TutorialPhase34", "TutorialPhase35", "TutorialPhase36",
        "TutorialPhase37", "TutorialPhase38", "TutorialPhase39", "TutorialPhase40", "TutorialPhase41",
        "TutorialPhase42",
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
};

} // namespace zorvan
