/*
 * Tests how a secretary's next line is picked from a ZazudavSerif asset. The lines are read from
 * text or set by hand, and Init then has to run to group them before lines are taken. MakeTempList
 * gathers the lines that fit the hour, weather, love, story progress and panel into tempList,
 * while the phase calls hand out lines one at a time. Double-tap, screen and special-day lines
 * have calls of their own.
 */
#include "StateFixture.h"
#include "data/model/ShipData.h"
#include "data/state/StateTypes.h"
#include "data/state/port/ZazudavConversation.h"
#include "data/state/port/ZazudavSerif.h"
#include "engine/scene/DataAsset.h"

#include <set>

namespace zorvan {
namespace {

using Serif = ZazudavSerif;

class SecretaryLines : public StateFixture {
protected:
    static Serif::CommonSerif Common(std::string id, bool panel = false,
                                     Serif::eCommonSerifType type = Serif::eCommonSerifType::Common) {
        Serif::CommonSerif line;
        line.id = std::move(id);
        line.isFullZazudav = panel;
        line.type = type;
        return line;
    }
    template <typename T>
    static T Line(std::string id, bool panel = false) {
        T line;
        line.id = std::move(id);
        line.isFullZazudav = panel;
        return line;
    }
    /// Sets the device clock to an hour of the local day (of the machine's zone).
    void AtLocalHour(int hour) {
        // The hours are tried one by one because the offset of the machine's zone is not known; 24
        // steps go round the whole day.
        for (int64_t t = Start; t < Start + 86400; t += 3600) {
            if (DateTime::FromUnixSeconds(t).ToLocalTime().Hour() == hour) {
                SetNow(t);
                return;
            }
        }
        // FAIL leaves this helper and not the test that called it, which would go on with the old
        // clock.
        FAIL() << "no such hour";
    }
    // Rebuilds the pool and turns its references back into ids. The set drops order and repeats,
    // so a comparison says which lines are in the pool and nothing more.
    static std::set<std::string> Pool(Serif& serif, eTalkingPhase phase, bool panel) {
        serif.MakeTempList(phase, panel);
        std::set<std::string> ids;
        for (const auto& ref : serif.tempList) {
            ids.insert(serif.Line(ref).id);
        }
        return ids;
    }
};

TEST_F(SecretaryLines, TheAssetReadsFromItsTextAndGroupsItsLines) {
    RegisterStateTypes(TypeRegistry::Instance());
    std::vector<Diagnostic> diagnostics;
    auto serif = ReadDataAssetAs<Serif>(R"(
        <ZazudavSerif ShipId="1" cueSheetName="Voice_1">
          <common>
            <Line id="c1" content="hello&lt;br&gt;admiral" expression="1" type="1"/>
            <Line id="d1" content="again?" type="0"/>
            <Line id="d2" content="stop it" type="0"/>
          </common>
          <screen><Line id="s200" content="sortie" screenId="200"/></screen>
          <showGirl><Line id="g500" content="research" screenId="500"/></showGirl>
          <special><Line id="p7" content="missions" type="7"/></special>
        </ZazudavSerif>)",
                                        "ZazudavSerif_1", diagnostics);
    ASSERT_TRUE(serif) << (diagnostics.empty() ? "" : diagnostics[0].message);
    serif->Init();
    EXPECT_EQ(serif->common[0].content, "hello<br>admiral");
    EXPECT_EQ(serif->common[0].expression, eZazudavExpression::Happy);
    EXPECT_EQ(serif->TakeDoubleClick()->id, "d1") << "always the first double-tap line";
    EXPECT_EQ(serif->TakeOneScreen(201)->id, "s200") << "operation menu lines belong to the normal operation";
    EXPECT_FALSE(serif->TakeOneScreen(200));
    EXPECT_EQ(serif->TakeOneShowGirlSerif(500)->id, "g500");
    EXPECT_FALSE(serif->TakeOneShowGirlSerif(600));
    EXPECT_EQ(serif->TakeOneSpecial(Serif::eSpecialType::Mission)->id, "p7");
    EXPECT_FALSE(serif->TakeOneSpecial(Serif::eSpecialType::Mail));

    auto talk = ReadDataAssetAs<ZazudavConversation>(
        R"(<ZazudavConversation><serif><Line id="3" content="hi" speaker="1"/></serif></ZazudavConversation>)",
        "ConversationSerif_70", diagnostics);
    ASSERT_TRUE(talk);
    EXPECT_EQ(talk->serif[0].speaker, ZazudavConversation::eSpeaker::Showgirl);
}

TEST_F(SecretaryLines, PoolsFollowTimeWeatherLoveAndThePanel) {
    work->shipWorkData->AddShip(Ship(1));
    work->shipWorkData->GetShipData(1)->loveIndex = 50;
    Serif serif;
    serif.ShipId = 1;
    serif.common = {Common("everywhere"), Common("panel only", true),
                    Common("double", false, Serif::eCommonSerifType::DoubleClick)};
    auto night = Line<Serif::TimeSerif>("night");
    // 22 to 6 runs over midnight: 23 and 5 are inside, and 6 is already out.
    night.startTime = 22;
    night.finishTime = 6;
    auto allDay = Line<Serif::TimeSerif>("all day");
    // The same hour for start and finish means the whole day, so this line shows up at 23, 5 and
    // 6.
    allDay.startTime = 9;
    allDay.finishTime = 9;
    serif.time = {night, allDay};
    for (const char* kind : {"rain", "wind", "above30", "below5", "snow"}) {
        auto line = Line<Serif::WeatherSerif>(kind);
        line.weatherType = kind;
        serif.weather.push_back(line);
    }
    auto fond = Line<Serif::LoveSerif>("fond");
    // Love has to be above the condition and not just reach it: 50 passes 49 but not 50.
    fond.condition = 49;
    auto devoted = Line<Serif::LoveSerif>("devoted");
    devoted.condition = 50;
    auto panelLove = Line<Serif::LoveSerif>("panel love", true);
    serif.love = {fond, devoted, panelLove};
    auto story = Line<Serif::ProgressSerif>("story");
    story.start = 100;
    story.end = 200;
    serif.progress = {story};
    serif.Init();

    Weather& weather = temp->commonTempData->weather;
    // Wind 15 and temperature 30 sit right on the limits and still count; 14 and 29 further down
    // do not.
    weather = {"rain", 15, 30};
    AtLocalHour(23);
    EXPECT_EQ(Pool(serif, eTalkingPhase::Level1, false),
              (std::set<std::string>{"everywhere", "rain", "wind", "above30", "fond", "night", "all day"}));
    // The panel adds its own common line to the general one, but love lines are swapped: the panel
    // one comes in and fond goes out.
    EXPECT_EQ(Pool(serif, eTalkingPhase::Level1, true),
              (std::set<std::string>{"everywhere", "panel only", "rain", "wind", "above30", "panel love", "night",
                                     "all day"}));
    weather = {"rain", 14, 29};
    AtLocalHour(5);
    EXPECT_EQ(Pool(serif, eTalkingPhase::Level1, false),
              (std::set<std::string>{"everywhere", "rain", "fond", "night", "all day"}));
    weather = {"sunny", 0, 5};
    AtLocalHour(6);
    work->storyWorkData->mainStoryProgress = 150;
    EXPECT_EQ(Pool(serif, eTalkingPhase::Level0, false),
              (std::set<std::string>{"everywhere", "below5", "fond", "all day", "story"}));
    EXPECT_EQ(serif.TakeOnePhaseTwo(false)->id, "story");
    EXPECT_FALSE(serif.TakeOnePhaseTwo(true));
    // The pool has nothing for Level2; the story line is reached through TakeOnePhaseTwo instead.
    EXPECT_TRUE(Pool(serif, eTalkingPhase::Level2, false).empty());

    // Initialize empties the owned ships, so there is no love value left to compare with.
    work->Initialize();
    EXPECT_EQ(Pool(serif, eTalkingPhase::Level1, false).count("fond"), 0u) << "no love lines for a ship not owned";

    Serif silent;
    // A line that fits at all hours is not enough to open a pool without a common one.
    silent.time = {allDay};
    silent.Init();
    EXPECT_FALSE(silent.MakeTempList(eTalkingPhase::Level1, false)) << "no common line, no pool";
    EXPECT_TRUE(silent.tempList.empty());
}

TEST_F(SecretaryLines, PhaseOneSaysItsPoolOnceAndPhaseZeroCycles) {
    Serif serif;
    serif.common = {Common("A"), Common("B"), Common("C")};
    serif.Init();
    std::set<std::string> said;
    for (int i = 0; i < 3; ++i) {
        // The flag turns with the last line of the pool, so it is still false before the third
        // call.
        EXPECT_FALSE(serif.isPhaseOneFinished);
        said.insert(serif.TakeOnePhaseOne(false)->id);
    }
    EXPECT_EQ(said.size(), 3u);
    EXPECT_TRUE(serif.isPhaseOneFinished);

    serif.common = {Common("A"), Common("B")};
    serif.Init();
    for (int round = 0; round < 2; ++round) {
        // A braced list is evaluated left to right, which makes two calls a round. Either order
        // will do, but a line must not come again before the other was said.
        std::set<std::string> pair{serif.TakeOnePhaseZero(false)->id, serif.TakeOnePhaseZero(false)->id};
        EXPECT_EQ(pair, (std::set<std::string>{"A", "B"})) << round;
    }
}

TEST_F(SecretaryLines, SpecialDaysFollowTheServersDayInJapan) {
    Serif serif;
    auto day = Line<Serif::SpecialDaySerif>("anniversary");
    // Japan is 9 hours ahead of UTC: 15 hours after Start it is midnight on the 2nd, 39 hours
    // after it is midnight on the 3rd, and one second later the day is over.
    day.key = "2024/03/02 00:00:00";
    auto broken = Line<Serif::SpecialDaySerif>("broken");
    broken.key = "not a date";
    // The key that is no date stands first, so it must be passed over for the valid one to be
    // found.
    serif.specialDay = {broken, day};
    serif.Init();
    EXPECT_FALSE(serif.TakeSpecialDay()) << "09:00 on the 1st in Japan";
    SetNow(Start + 15 * 3600);
    EXPECT_EQ(serif.TakeSpecialDay()->id, "anniversary");
    SetNow(Start + 39 * 3600);
    EXPECT_EQ(serif.TakeSpecialDay()->id, "anniversary") << "the end of the day is included";
    SetNow(Start + 39 * 3600 + 1);
    EXPECT_FALSE(serif.TakeSpecialDay());
}

} // namespace
} // namespace zorvan
