/*
 * Follows map state from server replies to unlocked maps, the running sortie and the map table. A
 * login list builds allMapInfoDic, while a single reply replaces one map's entry and becomes
 * currentMapInfo. A newer state waits in nextMapInfo until SetNextToCurrent moves it over.
 * UnlockNewMap works on these two, so both have to be in place when it runs. In the map table used
 * here, clearing 10 opens 11 and 10010, and clearing 11 opens 12.
 */
#include "StateFixture.h"
#include "data/model/ShipData.h"
#include "data/state/map/MapMasterData.h"

#include <algorithm>

namespace zorvan {
namespace {

class MapState : public StateFixture {
protected:
    static proto::MapInfoResp Map(int mapId, bool isClear = false, int currentStage = 0) {
        proto::MapInfoResp map;
        map.set_mapid(mapId);
        map.set_isclear(isClear);
        map.set_currentstage(currentStage);
        return map;
    }
    // Keeps the order of the dictionary, which is not that of the numbers: 10010 stands before 99
    // after the second login below.
    std::vector<int32_t> MapIds() const {
        std::vector<int32_t> ids;
        for (const auto& [id, info] : work->mapWorkData->allMapInfoDic) {
            ids.push_back(id);
        }
        return ids;
    }
    // Starts the dictionary over; maps from an earlier login do not stay.
    void Login(std::initializer_list<proto::MapInfoResp> maps) {
        google::protobuf::RepeatedPtrField<proto::MapInfoResp> list;
        for (const auto& map : maps) {
            *list.Add() = map;
        }
        work->mapWorkData->ParseAllMapInfo(list);
    }
};

TEST_F(MapState, LoginUnlocksWhatTheServerSentAndWhatItsClearsOpen) {
    Login({});
    EXPECT_EQ(MapIds(), (std::vector<int32_t>{10})) << "in period, available and open from the start";
    EXPECT_EQ(work->mapWorkData->allMapInfoDic.at(10)->unlockedStageIds, (std::vector<int32_t>{100}));

    // Cleared map 10 opens 11 and 10010, which the server did not send. Map 99 has no row in the
    // map table but is kept.
    Login({Map(10, true), Map(99)});
    EXPECT_EQ(MapIds(), (std::vector<int32_t>{10, 11, 10010, 99}));
    auto second = work->mapWorkData->allMapInfoDic.at(11);
    EXPECT_EQ(second->currentStage, 0);
    EXPECT_EQ(second->unlockedStageIds, (std::vector<int32_t>{110, 111}));
    EXPECT_EQ(second->harborType, eHarborType::Normal);
    EXPECT_EQ(work->mapWorkData->allMapInfoDic.at(99)->masterData, nullptr) << "sent maps are kept without a lane";
    EXPECT_EQ(work->mapWorkData->allMapInfoDic.at(10010)->harborType, eHarborType::Hard);
    EXPECT_TRUE(work->mapWorkData->allMapInfoDic.at(10010)->IsHardMode());

    // The first entry says not cleared, so 11 and 10010 stay shut although the second one says
    // cleared.
    Login({Map(10, false), Map(10, true)});
    EXPECT_EQ(MapIds(), (std::vector<int32_t>{10})) << "a repeated map counts once, as first sent";
    EXPECT_EQ(work->mapWorkData->HasInProgress(), 0);
    EXPECT_EQ(work->mapWorkData->GetUnlockedHarborIds(eHarborType::Normal), (std::vector<int32_t>{1}));
}

TEST_F(MapState, TheSortieFleetIsTheOwnedShips) {
    work->shipWorkData->AddShip(Ship(2, 1));
    work->shipWorkData->AddShip(Ship(1, 1));
    proto::MapInfoResp map = Map(10, false, 101);
    // HP arrives in millionths of the maximum. Ship 2 has 500000, so 30000 becomes 15000; for ship
    // 1 a value of 1 comes out as 0. The second entry for ship 2 and the unowned ship 7 must leave
    // no trace.
    for (auto [id, hp] : {std::pair{2, 500000}, {1, 1}, {2, 1000000}, {7, 1000000}}) {
        proto::ShipStatus* status = map.add_status();
        *status = Ship(id, 30, hp);
        status->set_exp(1234);
    }
    // Deck places count from 1, and the entries 0 and -1 are kept as they are.
    for (int id : {2, 1, 0, -1}) {
        map.add_shipdeck(id);
    }
    map.mutable_friendstatus()->set_shipid(3);
    map.mutable_friendstatus()->set_lv(20);
    proto::EquipmentStatus* piece = map.add_friendequipments();
    piece->set_uuid("friend-gun");
    piece->set_eid(900);
    // The limit is the start plus 172800 seconds, two days: 1000 + 172800 = 173800.
    map.set_starttime(1000);
    (*map.mutable_stageinfos())[101].set_radarlv(3);
    map.add_passedstageids(100);
    map.add_passedstageids(101);
    map.add_passedstageids(102);
    work->mapWorkData->ParseCurrentInfoMap(map);

    auto info = work->mapWorkData->currentMapInfo;
    ASSERT_EQ(info->battleShipStatusDic.size(), 2u) << "the first of a repeated ship counts; unowned ones are left out";
    // The sortie shares the ship with the owned fleet, so HP and level taken from the reply show
    // up there as well.
    EXPECT_EQ(info->battleShipStatusDic.at(2), work->shipWorkData->GetShipData(2));
    EXPECT_EQ(work->shipWorkData->GetShipData(2)->hp, 15000) << "30000 x 500000 / 1000000";
    EXPECT_EQ(work->shipWorkData->GetShipData(1)->hp, 0);
    EXPECT_EQ(work->shipWorkData->GetShipData(2)->level, 30);
    EXPECT_EQ(work->shipWorkData->GetShipData(2)->exp, 1234);
    EXPECT_EQ(info->members, (DeckMembers{{1, 2}, {2, 1}, {3, 0}, {4, -1}}));
    ASSERT_TRUE(info->supportShipStatus);
    EXPECT_EQ(info->supportShipStatus->shipId, 3);
    EXPECT_TRUE(info->supportEquipments.contains("friend-gun"));
    EXPECT_EQ(info->limitedTime, 173800);
    EXPECT_EQ(info->stageInfos.at(101).radarLv, 3);
    EXPECT_EQ(info->GetProgress(), 100) << "3 of 3 points";
    EXPECT_EQ(work->mapWorkData->HasInProgress(), 10);

    // Clear ends the sortie but not the record of the map: points passed and stage details stay.
    info->Clear();
    EXPECT_EQ(info->currentStage, 0);
    EXPECT_TRUE(info->battleShipStatusDic.empty());
    EXPECT_FALSE(info->supportShipStatus);
    EXPECT_EQ(info->limitedTime, 0);
    EXPECT_EQ(info->passedStageIds.size(), 3u);
    EXPECT_EQ(info->stageInfos.size(), 1u);
}

TEST_F(MapState, RepliesReplaceTheStateThatScreensStillHold) {
    Login({Map(10)});
    work->mapWorkData->SetCurrentInfoMap(10);
    // A second reference, as a screen would hold it, shows whether a reply swaps in a new object
    // or writes into the old one.
    auto held = work->mapWorkData->currentMapInfo;
    work->mapWorkData->ParseCurrentInfoMap(Map(10, false, 101));
    EXPECT_EQ(held->currentStage, 0) << "the old object stays as it was";
    EXPECT_NE(work->mapWorkData->currentMapInfo, held);
    EXPECT_EQ(work->mapWorkData->allMapInfoDic.at(10), work->mapWorkData->currentMapInfo);
    EXPECT_TRUE(work->mapWorkData->IsInProgress());

    // MakeMapInfo builds a state without putting it in place. This one has stage 0 while the
    // current one has 101, so the answer shows which of the two is asked.
    work->mapWorkData->nextMapInfo = work->mapWorkData->MakeMapInfo(Map(10, true));
    EXPECT_FALSE(work->mapWorkData->IsInProgress()) << "the state received counts first";
    work->mapWorkData->SetNextToCurrent();
    EXPECT_FALSE(work->mapWorkData->nextMapInfo);
    EXPECT_TRUE(work->mapWorkData->allMapInfoDic.at(10)->isClear);
}

TEST_F(MapState, OnlyTheFirstClearUnlocksMapsAndExpeditionHarbors) {
    Login({Map(10, true), Map(11, false)});
    google::protobuf::RepeatedPtrField<proto::DeckInfo> none;
    work->expeditionWorkData->OnLoadDecks(none);
    CommonTempData& common = *temp->commonTempData;
    // A marker value: it survives if UnlockNewMap does nothing, and a first clear replaces it
    // instead of adding to it.
    common.unlockMapList = {99};
    // Map 10 is already cleared in the state from the login, so going from cleared to cleared
    // unlocks nothing.
    work->mapWorkData->SetCurrentInfoMap(10);
    work->mapWorkData->nextMapInfo = work->mapWorkData->MakeMapInfo(Map(10, true));
    work->mapWorkData->UnlockNewMap();
    EXPECT_EQ(common.unlockMapList, (std::vector<int32_t>{99})) << "a second clear changes nothing";

    work->mapWorkData->SetCurrentInfoMap(11);
    work->mapWorkData->nextMapInfo = work->mapWorkData->MakeMapInfo(Map(11, true));
    work->mapWorkData->UnlockNewMap();
    EXPECT_EQ(common.unlockMapList, (std::vector<int32_t>{12}));
    EXPECT_TRUE(work->mapWorkData->allMapInfoDic.contains(12));
    EXPECT_EQ(temp->mapTempData->cachedMapIdDic.at(eHarborType::Normal), 12);
    EXPECT_EQ(common.unlockExpeditionList, (std::vector<int32_t>{7}));
    EXPECT_EQ(work->expeditionWorkData->GetUnlockedExpeditionHarborIds(), (std::vector<int32_t>{7}));
}

TEST_F(MapState, MapTableTextsAndQueries) {
    EXPECT_EQ(MapMasterData::ParsePath("12,x,13"), (std::vector<int32_t>{12, 13}));
    EXPECT_TRUE(MapMasterData::ParsePath("").empty());
    auto& master = MasterDataManager::instance();
    auto everyDay = master.masterMapData.Get(10);
    auto odd = master.masterMapData.Get(11);
    EXPECT_TRUE(MapMasterData::IsOfferedToday(*everyDay));
    EXPECT_TRUE(MapMasterData::IsOfferedToday(*odd)) << "Friday in Japan";
    // Start is a Friday, so two days on is Sunday. Below, an offset of minus two days brings the
    // server's day back to Friday while the device clock stays put.
    SetNow(Start + 2 * 86400);
    EXPECT_FALSE(MapMasterData::IsOfferedToday(*odd)) << "Sunday";
    temp->SetOffsetTime(-2 * 86400);
    Frame();
    EXPECT_TRUE(MapMasterData::IsOfferedToday(*odd)) << "the server's day, not the device's";

    EXPECT_TRUE(MapMasterData::IsInPeriod(*everyDay));
    EXPECT_FALSE(MapMasterData::IsInPeriod(*master.masterMapData.Get(13)));
    EXPECT_EQ(master.masterMapData.Get(14), nullptr);

    auto stage = master.masterPointData.Get(101);
    EXPECT_EQ(MapMasterData::EntryCost(*stage), 1);
    EXPECT_EQ(MapMasterData::WinCost(*stage), 6);
    auto boss = master.masterPointData.Get(102);
    EXPECT_EQ(MapMasterData::EntryCost(*boss), 0);
    EXPECT_EQ(MapMasterData::WinCost(*boss), 3);
    EXPECT_TRUE(MapMasterData::GetConditions(*stage).empty());
    EXPECT_EQ(MapMasterData::GetConditions(*boss).size(), 2u);
    EXPECT_EQ(MapMasterData::GetLanes(1).size(), 4u) << "available lanes only";
    EXPECT_EQ(MapMasterData::GetPoints(10).size(), 3u);

    MapInfo empty(12);
    // Without points there is no total to measure against, so the progress is 0 and one error is
    // logged.
    empty.pointMasterDataList.clear();
    EXPECT_EQ(empty.GetProgress(), 0);
    EXPECT_EQ(Log::ErrorCount(), 1) << "a map without points is reported";
    // The error was expected, so it is taken off the count before it can disturb a later reading.
    Log::ResetErrorCount();
}

} // namespace
} // namespace zorvan
