/*
 * Checks the expedition rules on small tables of input and expected result: texts, popup size,
 * start refusal and the order of the harbor list. The list test also needs the state fixture,
 * whose `now` decides whether an expedition has ended.
 */
#include "game/expedition/ExpeditionRules.h"

#include "data/state/StateFixture.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

// The level text drops the minutes once there is a whole hour, while the field keeps them and puts
// days before a dot: 1530 minutes are 25 hours 30, so the field reads 1 day and 01:30:00.
TEST(ExpeditionRules, ALevelReadsItsWholeHoursAndTheTimeFieldItsLength) {
    const struct {
        int32_t minutes;
        const char* level;
        const char* field;
    } cases[] = {
        {15, "15分", "00:15:00"},    {60, "1時間", "01:00:00"},      {90, "1時間", "01:30:00"},
        {720, "12時間", "12:00:00"}, {1440, "24時間", "1.00:00:00"}, {1530, "25時間", "1.01:30:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExpeditionRules::LevelHoursText(c.minutes), c.level) << c.minutes;
        EXPECT_EQ(ExpeditionRules::DurationText(c.minutes), c.field) << c.minutes;
    }
}

TEST(ExpeditionRules, AHarborWithFewerTasksLeavesItsUpperLevelsBlank) {
    OrderedMap<int32_t, std::shared_ptr<const Expedition>> tasks;
    for (auto [id, minutes] : {std::pair{701, 30}, std::pair{702, 1440}}) {
        auto row = std::make_shared<Expedition>();
        row->Id = id;
        row->Time = minutes;
        tasks.try_emplace(id, row);
    }
    // Both calls give four entries; two tasks fill the first two.
    EXPECT_EQ(ExpeditionRules::LevelTexts(tasks, 701), (std::vector<std::string>{"30分", "24時間", "", ""}));
    EXPECT_EQ(ExpeditionRules::LevelTexts({}, 0), (std::vector<std::string>{"", "", "", ""}));
}

// Each ship past the first adds 230.8 to the width: three ships give 430.8 + 2 x 230.8 = 892.4.
// Eight would come to 2046.4 that way but get 1880.
TEST(ExpeditionRules, TheExperienceFrameIsAsWideAsTheShipsButAWholeFleetKeepsItsSize) {
    const struct {
        size_t ships;
        float width;
    } cases[] = {{1, 430.8f}, {3, 892.4f}, {7, 1815.6f}, {8, 1880}};
    for (const auto& c : cases) {
        glm::vec2 size = ExpeditionRules::ExpPopupSize(c.ships);
        EXPECT_FLOAT_EQ(size.x, c.width) << c.ships;
        EXPECT_FLOAT_EQ(size.y, 550) << c.ships;
    }
}

TEST(ExpeditionRules, AStartIsRefusedForAnEmptyFleetThenABusyMemberThenTheRunningLimit) {
    DeckMembers empty;
    DeckMembers fleet;
    for (int32_t slot = 1; slot <= DeckDefine::AllMemberCnt; ++slot) {
        empty.insert_or_assign(slot, 0);
        fleet.insert_or_assign(slot, slot == 3 ? 96 : 0);
    }
    auto busy = [](int32_t shipId) { return shipId == 96; };
    auto free = [](int32_t) { return false; };
    const struct {
        const DeckMembers* members;
        int32_t running;
        std::function<bool(int32_t)> busy;
        const char* refusal;
    } cases[] = {
        {&empty, 4, busy, "expedition1001"},
        {&fleet, 4, busy, "expedition1002"},
        {&fleet, 4, free, "expedition1003"},
        {&fleet, 3, free, ""},
    };
    // Even the empty and the busy fleet have four running, so the limit's refusal has to give way
    // to theirs.
    for (const auto& c : cases) {
        EXPECT_EQ(ExpeditionRules::StartRefusal(*c.members, c.running, c.busy), c.refusal) << c.refusal;
    }
}

using ExpeditionList = StateFixture;

// Open harbors come first, the ones waiting for collection before those under way and those idle.
TEST_F(ExpeditionList, OpenHarborsComeFirstByStateThenHarborAndEveryBusyOneCounts) {
    // The end time sets the state of an open harbor: 0 is idle, later than now is under way, and a
    // time already reached is waiting.
    auto harbor = [](int32_t id, int64_t end) {
        proto::DeckInfo info;
        info.set_deckid(id + 100);
        info.set_unlocktime(end);
        return std::make_shared<ExpeditionWorkData::ExpeditionData>(info);
    };
    auto locked = std::make_shared<ExpeditionWorkData::ExpeditionData>(7);
    auto idle = harbor(9, 0);
    auto running = harbor(8, now + 60);
    auto waiting = harbor(12, now);
    auto idleLow = harbor(3, 0);
    std::vector<std::shared_ptr<ExpeditionWorkData::ExpeditionData>> list{locked, idle, running, waiting, idleLow};
    // State outweighs the number: waiting 12 precedes running 8, and locked 7 comes last. The
    // number decides between the idle 3 and 9.
    EXPECT_EQ(ExpeditionRules::Ordered(list), (std::vector<std::shared_ptr<ExpeditionWorkData::ExpeditionData>>{
                                                  waiting, running, idleLow, idle, locked}));
    EXPECT_EQ(ExpeditionRules::BusyCount(list), 2);
}

} // namespace
} // namespace zorvan
