/*
 * Checks fleets from their position codes to the edit buffer and the expeditions. The buffer is
 * filled from a stored fleet, changed through its members, compared by IsModified and written back
 * by one of the Override methods, each with its own target. Expeditions are built from the fleets
 * the server sends plus the idle harbors, and use the same buffer for their members. Target and
 * source are chosen by the current fleet id or the current expedition, so these have to be set
 * before copying.
 */
#include "StateFixture.h"

namespace zorvan {
namespace {

class Fleet : public StateFixture {
protected:
    static FixedVector Pos(int x, int z) { return {FixedPoint(x), FixedPoint(0), FixedPoint(z)}; }
    // Ship ids fill the slots from 1 upward in the order given.
    static proto::DeckInfo Deck(int deckId, std::initializer_list<int> ships, int64_t unlockTime = 0, int taskId = 0) {
        proto::DeckInfo info;
        info.set_deckid(deckId);
        for (int ship : ships) {
            info.add_shipids(ship);
        }
        info.set_unlocktime(unlockTime);
        info.set_taskid(taskId);
        return info;
    }
    DeckTempData& edit() { return *temp->deckTempData; }
};

TEST_F(Fleet, PositionsEncodeAsXPlusThreeZ) {
    struct Case {
        FixedVector pos;
        int32_t encoded;
    };
    // The formula gives -1 + 3 * 2 = 5 for (-1, 2). The position (-1, -1) is an exception: its
    // code is -1, not the -4 the formula would give.
    for (Case c : {Case{Pos(-1, -1), -1}, Case{Pos(-1, 2), 5}, Case{DeckDefine::SubPosDic().at(6), 4},
                   Case{Pos(1, 2), 7}, Case{Pos(0, 0), 0}}) {
        EXPECT_EQ(DeckDefine::ParsePosToInt(c.pos), c.encoded);
    }
    // Decoding divides by three: 7 is 2 * 3 + 1, so z is 2 and x is 1. A code such as -3 gives the
    // position that stands for none.
    EXPECT_EQ(DeckDefine::ParsePosToFixedVector(7), Pos(1, 2));
    EXPECT_EQ(DeckDefine::ParsePosToFixedVector(0), Pos(0, 0));
    EXPECT_EQ(DeckDefine::ParsePosToFixedVector(-3), DeckDefine::NoneUnitPosFixedVector);
}

TEST_F(Fleet, TheEditBufferComparesAndWritesAllEightSlots) {
    edit().CloneToTempFromWorkData();
    // In the empty layout slot 5 holds -1 and the others 0, and the request below sends it that
    // way.
    EXPECT_EQ(*edit().members, (DeckMembers{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, -1}, {6, 0}, {7, 0}, {8, 0}}));
    EXPECT_FALSE(edit().IsModified()) << "a fleet that is not stored compares with the empty layout";
    proto::DeckInfo request = edit().ParseDataToProto();
    EXPECT_EQ(request.deckid(), 1);
    EXPECT_EQ(std::vector<int>(request.shipids().begin(), request.shipids().end()),
              (std::vector<int>{0, 0, 0, 0, -1, 0, 0, 0}));
    edit().members->insert_or_assign(1, 3);
    EXPECT_TRUE(edit().IsModified());

    edit().OverrideWorkData();
    ASSERT_TRUE(work->deckWorkData->deckDic.contains(1));
    EXPECT_EQ(work->deckWorkData->deckDic.at(1)->deckId, 1);
    EXPECT_FALSE(edit().IsModified());
    // Changing the buffer after the write must not change the stored fleet, or the comparison
    // below would find no difference.
    edit().members->insert_or_assign(1, 0);
    edit().members->insert_or_assign(2, 3);
    EXPECT_TRUE(edit().IsModified()) << "positions count";
    edit().members->insert_or_assign(1, 3);
    edit().members->insert_or_assign(2, 0);
    EXPECT_FALSE(edit().IsModified());

    work->deckWorkData->deckDic.insert_or_assign(2, std::make_shared<DeckWorkData::DeckData>(Deck(2, {4, 1})));
    // The id is switched before the copy, because the copy reads the fleet it names.
    edit().currentDeckId = 2;
    edit().CloneToTempFromWorkData();
    edit().members->insert_or_assign(1, 9);
    EXPECT_EQ(work->deckWorkData->deckDic.at(2)->members.at(1), 4) << "the clone is a copy";
    edit().members->insert_or_assign(1, 4);
    EXPECT_FALSE(edit().IsModified()) << "missing slots of a short fleet count as empty";

    work->deckWorkData->SetCompleteTime(2, true);
    // The end is set one day, 86400 seconds, after the current time.
    EXPECT_EQ(work->deckWorkData->deckDic.at(2)->completeTime, Start + 86400);
    EXPECT_TRUE(work->deckWorkData->deckDic.at(2)->IsInProgress());
    work->deckWorkData->SetCompleteTime(2, false);
    EXPECT_FALSE(work->deckWorkData->deckDic.at(2)->IsInProgress());

    // The buffer is written into the current map info, so one is put in place first. It receives
    // all eight slots, although the stored fleet has two.
    work->mapWorkData->currentMapInfo = std::make_shared<MapInfo>();
    edit().OverrideMapInfoData();
    EXPECT_EQ(work->mapWorkData->currentMapInfo->members.size(), 8u);
    EXPECT_EQ(work->mapWorkData->currentMapInfo->members.at(1), 4);
}

TEST_F(Fleet, ExpeditionHarborsAndTheirStates) {
    google::protobuf::RepeatedPtrField<proto::DeckInfo> decks;
    *decks.Add() = Deck(5, {1});
    *decks.Add() = Deck(108, {1, 2, 3, 4, 5, 6, 7, 8, 9}, Start, 801);
    // Fleet 5 is no expedition and is left out. Fleet 108 belongs to harbor 8, its id less 100,
    // and its ninth ship is dropped.
    work->expeditionWorkData->OnLoadDecks(decks);
    auto& list = work->expeditionWorkData->expeditionList;
    ASSERT_EQ(list.size(), 2u) << "harbor 8 from the server, then harbor 7 idle; harbor 9 has no available row";
    EXPECT_EQ(list[0]->harborId, 8);
    EXPECT_FALSE(list[0]->isLocked) << "a fleet the server sent is open whatever the map state";
    EXPECT_EQ(list[0]->members.size(), 8u);
    EXPECT_EQ(list[0]->members.at(8), 8);
    EXPECT_EQ(list[1]->harborId, 7);
    EXPECT_EQ(list[1]->deckId, 107);
    EXPECT_TRUE(list[1]->isLocked);
    EXPECT_EQ(list[1]->masterDataDic.size(), 2u);

    EXPECT_EQ(list[0]->GetState(), eExpeditionState::Complete) << "its end second is now";
    list[0]->completeTime = Start + 1;
    EXPECT_EQ(list[0]->GetState(), eExpeditionState::InProgress);
    EXPECT_EQ(list[1]->GetState(), eExpeditionState::Idle);
    // Harbor 7 now ended a second ago while harbor 8 runs for one more, so one is in progress and
    // one complete.
    list[1]->completeTime = Start - 1;
    EXPECT_EQ(work->expeditionWorkData->NumberOfExpeditionInProgress(), 1);
    EXPECT_TRUE(work->expeditionWorkData->HasCompleteExpedition());

    proto::DeckInfo shortFleet = Deck(107, {4, 2});
    ExpeditionWorkData::ExpeditionData fromServer(shortFleet);
    // Missing slots are filled with 0, slot 5 included, unlike the empty layout of the edit
    // buffer.
    EXPECT_EQ(fromServer.members, (DeckMembers{{1, 4}, {2, 2}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}}));

    temp->deckTempData->CloneToTemp(fromServer.members);
    temp->deckTempData->members->insert_or_assign(3, 1);
    // The override writes to the current expedition, so that is chosen first; it is the same
    // object as the list entry, where the change then shows.
    work->expeditionWorkData->currentData = list[1];
    temp->deckTempData->OverrideExpeditionWorkData();
    EXPECT_EQ(list[1]->members.at(3), 1);
}

TEST_F(Fleet, ExpeditionsOpenWithTheLowestDependentLane) {
    // The lowest DependentBattleId among available rows is lane 11, "Second".
    const std::string closed = work->expeditionWorkData->CanExpedtion();
    EXPECT_NE(closed.find("Second"), std::string::npos) << closed;
    proto::MapInfoResp third;
    third.set_mapid(12);
    third.set_isclear(true);
    work->mapWorkData->ParseCurrentInfoMap(third);
    EXPECT_EQ(work->expeditionWorkData->CanExpedtion(), closed) << "another lane's clear opens nothing";
    proto::MapInfoResp second;
    second.set_mapid(11);
    second.set_isclear(true);
    work->mapWorkData->ParseCurrentInfoMap(second);
    EXPECT_EQ(work->expeditionWorkData->CanExpedtion(), "");
}

} // namespace
} // namespace zorvan
