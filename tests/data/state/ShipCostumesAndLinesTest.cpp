/*
 * Exercises costume choice on a hand-built ship and the spoken lines of a ship's profile page. The
 * costume tests share one ship factory, then read the plates or wear costumes in sequence and
 * watch currentSkinId. The line tests fill a ShipProfileLines from one asset through SetUp, then
 * read whole kinds with Kind or step through them with Next, whose position SetUp resets. Each
 * line's id doubles as its content, so comparing lists of ids shows both selection and order. The
 * cue sheet test at the end needs no fixture.
 */
#include "StateFixture.h"
#include "data/model/ShipData.h"
#include "data/state/ships/ShipProfileLines.h"
#include "data/state/ships/ShipSkinChoice.h"

namespace zorvan {
namespace {

using ShipSkinChoice::eSkinStatus;
using ShipSkinChoice::eWearResult;
using Plates = std::vector<ShipSkinChoice::Plate>;

class ShipCostumes : public StateFixture {
protected:
    /// Ship 1 with three costumes listed out of id order: 30 and 10 owned, 20 not.
    static std::unique_ptr<ShipWorkData::ShipData> Ship() {
        // Built with id 1 and no costume set. The tests expect costume 1, the ship's own, to be
        // worn from the start, although skinDict never lists it.
        auto ship = std::make_unique<ShipWorkData::ShipData>(1);
        ship->skinDict.insert_or_assign(30, true);
        ship->skinDict.insert_or_assign(20, false);
        ship->skinDict.insert_or_assign(10, true);
        return ship;
    }
};

TEST_F(ShipCostumes, PlatesListTheOwnCostumeFirstThenTheListInItsOrder) {
    auto owned = Ship();
    ShipWorkData::ShipData& ship = *owned;
    // The plates come back as 30, 20, 10, the order of insertion. A skinDict that sorted its keys
    // would give 10, 20, 30 and fail here.
    EXPECT_EQ(ShipSkinChoice::Plates(ship), (Plates{{1, eSkinStatus::InUse},
                                                    {30, eSkinStatus::Normal},
                                                    {20, eSkinStatus::NotGain},
                                                    {10, eSkinStatus::Normal}}));
    ship.currentSkinId = 10;
    EXPECT_EQ(ShipSkinChoice::Plates(ship), (Plates{{1, eSkinStatus::Normal},
                                                    {30, eSkinStatus::Normal},
                                                    {20, eSkinStatus::NotGain},
                                                    {10, eSkinStatus::InUse}}));
    ShipWorkData::ShipData bare(1);
    EXPECT_EQ(ShipSkinChoice::Plates(bare), (Plates{{1, eSkinStatus::InUse}}));
}

TEST_F(ShipCostumes, WearingChangesOnlyAnOwnedCostumeNotWorn) {
    auto owned = Ship();
    ShipWorkData::ShipData& ship = *owned;
    struct Step {
        int32_t skin;
        eWearResult result;
        int32_t worn;
    };
    // The steps run on one ship, so each depends on the costume the last one left. 20 is listed
    // but not owned and 99 is not listed at all; both are refused and leave 1 on. Going back to 1
    // succeeds although skinDict has no entry for it.
    const Step steps[] = {
        {1, eWearResult::AlreadyWorn, 1}, {20, eWearResult::NotOwned, 1},     {99, eWearResult::NotOwned, 1},
        {30, eWearResult::Changed, 30},   {30, eWearResult::AlreadyWorn, 30}, {1, eWearResult::Changed, 1},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(ShipSkinChoice::Wear(ship, step.skin), step.result) << "costume " << step.skin;
        EXPECT_EQ(ship.currentSkinId, step.worn) << "costume " << step.skin;
    }
}

TEST_F(ShipCostumes, GainTextNamesEachMethodAndADashForOthers) {
    EXPECT_EQ(ShipSkinChoice::GainText(ShipSkin::eGainMethod::Shop), "通常販売");
    EXPECT_EQ(ShipSkinChoice::GainText(ShipSkin::eGainMethod::Event), "イベントで獲得");
    EXPECT_EQ(ShipSkinChoice::GainText(ShipSkin::eGainMethod::Upgrade), "改造");
    EXPECT_EQ(ShipSkinChoice::GainText(ShipSkin::eGainMethod::Marriage), "結婚");
    // 7 is cast in as a value outside the four methods above, to reach the fallback text.
    EXPECT_EQ(ShipSkinChoice::GainText(static_cast<ShipSkin::eGainMethod>(7)), "-");
}

class ShipLines : public StateFixture {
protected:
    template <typename T>
    static T Line(std::string id) {
        T line;
        line.id = std::move(id);
        // Copied from line.id and not from the parameter, which has been moved from by now.
        line.content = line.id;
        return line;
    }
    static std::vector<std::string> Ids(const ShipProfileLines& lines, ShipProfileLines::eSerifType kind) {
        std::vector<std::string> ids;
        // The result of Kind is dereferenced unchecked, so pass only kinds that have a list, even
        // an empty one.
        for (const auto& line : lines.Kind(static_cast<int>(kind))->serif) {
            ids.push_back(line.id);
        }
        return ids;
    }

    ZazudavSerif Asset() {
        using Serif = ZazudavSerif;
        Serif asset;
        auto common = Line<Serif::CommonSerif>("c1");
        auto poke = Line<Serif::CommonSerif>("poke");
        // The type alone moves this line: it sits in asset.common, yet is expected under System
        // and not under Common.
        poke.type = Serif::eCommonSerifType::DoubleClick;
        asset.common = {common, poke};
        asset.weather = {Line<Serif::WeatherSerif>("w1")};
        asset.time = {Line<Serif::TimeSerif>("t1")};
        asset.battleSerif = {Line<Serif::BattleSerif>("b1"), Line<Serif::BattleSerif>("b2"),
                             Line<Serif::BattleSerif>("b3")};
        // The first two ranges overlap and a gap follows. Progress 8 lies in both 0 to 10 and 5 to
        // 20, while 25 lies in none of the three.
        for (auto [id, start, end] :
             {std::tuple{"early", 0, 10}, std::tuple{"middle", 5, 20}, std::tuple{"late", 30, 40}}) {
            auto line = Line<Serif::ProgressSerif>(id);
            line.start = start;
            line.end = end;
            asset.progress.push_back(line);
        }
        // Seen from Start, the first day is over and the second still ahead. The third key is no
        // date, and its line is expected to be dropped without failing the set-up.
        for (auto [id, key] : {std::pair{"past", "2024/02/14 00:00:00"}, std::pair{"coming", "2024/12/24 00:00:00"},
                               std::pair{"broken", "not a day"}}) {
            auto line = Line<Serif::SpecialDaySerif>(id);
            line.key = key;
            asset.specialDay.push_back(line);
        }
        for (auto [id, condition] : {std::pair{"fond", 50}, std::pair{"devoted", 90}}) {
            auto line = Line<Serif::LoveSerif>(id);
            line.condition = condition;
            asset.love.push_back(line);
        }
        // Special lines are spread over other kinds by type: login joins Common, new joins Love
        // and mail joins System. The marry line is expected in none of the lists at this love
        // index.
        for (auto [id, type] :
             {std::pair{"login", Serif::eSpecialType::Login}, std::pair{"new", Serif::eSpecialType::GetNew},
              std::pair{"marry", Serif::eSpecialType::Marry}, std::pair{"mail", Serif::eSpecialType::Mail}}) {
            auto line = Line<Serif::SpecialSerif>(id);
            line.type = type;
            asset.special.push_back(line);
        }
        asset.screen = {Line<Serif::ScreenSerif>("s1")};
        return asset;
    }
};

TEST_F(ShipLines, EachKindGathersItsLinesInOrder) {
    using Kind = ShipProfileLines::eSerifType;
    ShipProfileLines lines;
    lines.SetUp(Asset(), {.mainStoryProgress = 8, .loveIndex = 60, .now = DateTime::FromUnixSeconds(Start)});
    EXPECT_EQ(Ids(lines, Kind::Weather), (std::vector<std::string>{"w1", "t1"}));
    EXPECT_EQ(Ids(lines, Kind::Common), (std::vector<std::string>{"c1", "login"}));
    EXPECT_EQ(Ids(lines, Kind::Battle), (std::vector<std::string>{"b1", "b2", "b3"}));
    EXPECT_EQ(Ids(lines, Kind::Story), (std::vector<std::string>{"early", "middle"}));
    // Only the days still to come, as the page lists them.
    EXPECT_EQ(Ids(lines, Kind::SpecialDay), (std::vector<std::string>{"coming"}));
    // With a love index of 60 the condition 50 is met and 90 is not, so "devoted" stays out.
    EXPECT_EQ(Ids(lines, Kind::Love), (std::vector<std::string>{"fond", "new"}));
    EXPECT_EQ(Ids(lines, Kind::System), (std::vector<std::string>{"poke", "mail", "s1"}));
}

TEST_F(ShipLines, TapsWalkAKindRoundAndAnEmptyKindGivesNothing) {
    ShipProfileLines lines;
    lines.SetUp(Asset(), {.mainStoryProgress = 25, .loveIndex = 0, .now = DateTime::FromUnixSeconds(Start)});
    std::vector<std::string> said;
    // Five taps on three lines go past the end once: the fourth tap is back at b1.
    for (int tap = 0; tap < 5; ++tap) {
        said.push_back(lines.Next(static_cast<int>(ShipProfileLines::eSerifType::Battle))->id);
    }
    EXPECT_EQ(said, (std::vector<std::string>{"b1", "b2", "b3", "b1", "b2"}));
    // Progress 25 leaves Story without a line, so Next has to return nothing before it wraps a
    // position round a count of zero. The calls after it use numbers just outside the kinds, on
    // either side.
    EXPECT_FALSE(lines.Next(static_cast<int>(ShipProfileLines::eSerifType::Story)));
    EXPECT_FALSE(lines.Next(-1));
    EXPECT_FALSE(lines.Next(7));
    // A new set-up starts every kind from its first line again.
    lines.SetUp(Asset(), {.mainStoryProgress = 25, .loveIndex = 0, .now = DateTime::FromUnixSeconds(Start)});
    // The five taps stopped at b2, so without the reset this would be b3.
    EXPECT_EQ(lines.Next(static_cast<int>(ShipProfileLines::eSerifType::Battle))->id, "b1");
}

TEST(ShipLineCueSheets, OnlyNamesInsideTheSoundFolderAreLookedUp) {
    for (const char* name : {"Voice/1", "Voice12", "BattleVoice/3"}) {
        EXPECT_TRUE(ShipProfileLines::IsCueSheetName(name)) << name;
    }
    // Rejected are the empty name, parent and current folder steps, absolute paths, empty segments
    // in the middle or at the end, backslashes and a drive prefix.
    for (const char* name : {"", "../Voice/1", "Voice/../../key", "/etc/passwd", "Voice//1", "Voice/", "Voice\\1",
                             "C:/Voice/1", ".", "Voice/./1"}) {
        EXPECT_FALSE(ShipProfileLines::IsCueSheetName(name)) << name;
    }
}

} // namespace
} // namespace zorvan
