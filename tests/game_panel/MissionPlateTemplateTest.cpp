/*
 * Builds the mission plate from its template and checks its two pictures: the band for each quest
 * category, and the frame that plays after a claim. The same plate takes data for the five
 * categories in turn, then runs the completion animation, with frames stepped by hand between the
 * checks.
 */
#include "PanelTemplates.h"
#include "core/Log.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "game/panel/MissionDetailPlate.h"

#include <set>

namespace zorvan {
namespace {

using MissionPlateTemplate = PanelTemplates;

// Each category has a band of its own; after a claim the band that filled the plate closes and goes.
TEST_F(MissionPlateTemplate, TheBandShowsTheCategoryAndGoesAfterTheClaim) {
    Object* built = templates.Instantiate(world, "ZazudavMissionPlate");
    ASSERT_TRUE(built);
    auto* plate = built->GetComponentInChildren<MissionDetailPlate>(true);
    ASSERT_TRUE(plate && plate->categoryImage && plate->completeFrame);
    using Type = GameDefine::eQuestType;
    // A set keeps each sprite name once, so two categories sharing a band would leave fewer than
    // five entries.
    std::set<std::string> bands;
    for (Type type : {Type::Main, Type::Sub, Type::Daily, Type::Weekly, Type::Limit}) {
        auto quest = std::make_shared<Quest>();
        quest->Type = type;
        quest->Value = 10;
        MissionDetailDataModel mission;
        mission.missionValue = 10;
        mission.masterData = quest;
        plate->SetData(mission);
        ASSERT_TRUE(plate->categoryImage->sprite) << static_cast<int>(type);
        bands.insert(plate->categoryImage->sprite->name);
    }
    EXPECT_EQ(bands.size(), 5u);

    plate->PlayCompleteAnimation();
    Frames(10);
    EXPECT_TRUE(plate->completeFrame->GetObject().ActiveSelf()) << "the band fills the plate";
    Frames(20);
    EXPECT_FALSE(plate->completeFrame->GetObject().ActiveSelf()) << "the band has closed";
    // A binding or sprite problem that is only logged would otherwise go unnoticed.
    EXPECT_EQ(Log::ErrorCount(), 0);
}

} // namespace
} // namespace zorvan
