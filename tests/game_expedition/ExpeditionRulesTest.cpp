#include "game/expedition/ExpeditionRules.h"

#include <gtest/gtest.h>

#include <set>

namespace zorvan {
namespace {

TEST(ExpeditionRules, LevelsReadTheirWholeHoursAndTheTimeFieldItsClock) {
    struct Case {
        int32_t minutes;
        const char* level;
        const char* clock;
    };
    const Case cases[] = {
        {15, "15分", "00:15:00"},    {60, "1時間", "01:00:00"},      {90, "1時間", "01:30:00"},
        {720, "12時間", "12:00:00"}, {1440, "24時間", "1.00:00:00"}, {1530, "25時間", "1.01:30:00"},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(ExpeditionRules::LevelHoursText(entry.minutes), entry.level) << entry.minutes;
        EXPECT_EQ(ExpeditionRules::DurationText(entry.minutes), entry.clock) << entry.minutes;
    }
}

TEST(ExpeditionRules, TheExperienceFrameIsAsWideAsItsShipsButAWholeFleetGetsTheFullSize) {
    EXPECT_FLOAT_EQ(ExpeditionRules::ExpPopupSize(8).x, 1880);
    EXPECT_FLOAT_EQ(ExpeditionRules::ExpPopupSize(3).x, 892.4f);
    EXPECT_FLOAT_EQ(ExpeditionRules::ExpPopupSize(1).x, 430.8f);
    EXPECT_FLOAT_EQ(ExpeditionRules::ExpPopupSize(1).y, 550);
}

TEST(ExpeditionRules, AStartIsRefusedForAnEmptyFleetThenABusyShipThenTheRunningLimit) {
    DeckMembers empty;
    DeckMembers fleet;
    for (int32_t slot = 1; slot <= DeckDefine::AllMemberCnt; ++slot) {
        empty.insert_or_assign(slot, 0);
        fleet.insert_or_assign(slot, slot == 2 ? 7 : 0);
    }
    std::set<int32_t> away;
    auto busy = [&away](int32_t shipId) { return away.contains(shipId); };
    EXPECT_EQ(ExpeditionRules::StartRefusal(empty, 4, busy), "expedition1001");
    EXPECT_EQ(ExpeditionRules::StartRefusal(fleet, 3, busy), "");
    EXPECT_EQ(ExpeditionRules::StartRefusal(fleet, 4, busy), "expedition1003");
    away.insert(7);
    EXPECT_EQ(ExpeditionRules::StartRefusal(fleet, 4, busy), "expedition1002");
}

} // namespace
} // namespace zorvan
