/*
 * Drives BattleResultUpload::SendResult from end to end, with the calls to the server replaced by
 * two callbacks. The first one records the request and answers with whatever `replies` holds at
 * that moment, so a test picks success, silence or failure before it sends. The outcome is then
 * read from three places: the flag that Send returns, the requests in `sent`, and the record, map,
 * item and ship state in `work` and `temp`.
 */
#include "battle/flow/BattleResultUpload.h"
#include "core/Rx.h"
#include "data/state/StateFixture.h"
#include "data/state/map/BattleTempData.h"
#include "data/state/map/BattleWorkData.h"
#include "data/state/map/MapInfo.h"
#include "data/state/map/MapTempData.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/shop/ItemWorkData.h"
#include "framework/CryptoAES.h"
#include "game_result/ResultTables.h"
#include "protocol/OrderedEntries.h"

#include <gtest/gtest.h>

#include <optional>

namespace zorvan {
namespace {

class UploadTest : public StateFixture {
protected:
    static void SetUpTestSuite() {
        StateFixture::SetUpTestSuite();
        AddResultTables();
    }

    void SetUp() override {
        StateFixture::SetUp();
        // Level 5 and 4200 experience are the values from before the battle. Reply() carries the
        // same ship at level 7, so a record built after the ships were updated would show 7 as its
        // previous level.
        proto::ShipStatus owned = Ship(1, 5);
        owned.set_exp(4200);
        work->shipWorkData->AddShip(owned);
        work->mapWorkData->currentMapInfo = std::make_shared<MapInfo>(10);
        // The same 16 characters are used to decrypt the request in AReplyIsTakenInOrder; change
        // both together.
        temp->battleTempData->key = std::string("0123456789abcdef");
        temp->mapTempData->battleStageId = 190;
        BattleResultUpload::Install({[this](const proto::BattleResultReq& request, std::optional<int> step) {
                                         sent.push_back(request);
                                         // Read when the request is made, not when the callbacks
                                         // are installed, so a test can reassign `replies` between
                                         // two sends.
                                         return replies;
                                     },
                                     [this](const proto::MessageList& list) {
                                         ++messageCalls;
                                         return Rx::Return(proto::EmptyMessage());
                                     }});
    }
    void TearDown() override {
        // The installed callbacks capture this fixture, so they are dropped before it goes away.
        BattleResultUpload::Install({});
        StateFixture::TearDown();
    }

    static proto::BattleFinishedResp Reply() {
        proto::BattleFinishedResp reply;
        reply.mutable_mapinfo()->set_mapid(10);
        proto::ShipStatus after = Ship(1, 7);
        after.set_exp(6100);
        *reply.mutable_mapinfo()->add_status() = after;
        reply.set_playerexp(900);
        reply.set_playerlv(3);
        reply.set_battleevaluation(1);
        return reply;
    }

    proto::BattleDetail Detail() const {
        proto::BattleDetail detail;
        detail.set_stageid(190);
        detail.set_isclear(true);
        SetEntry(*detail.mutable_shiphpmap(), 1, 1000000);
        return detail;
    }

    std::optional<bool> Send(GameResult result) {
        // Stays empty if no value comes out of the stream. An empty optional equals neither true
        // nor false, so comparing the result with false also proves that a value was delivered,
        // and delivered before Subscribe returned.
        std::optional<bool> applied;
        BattleResultUpload::SendResult(Detail(), result).Subscribe([&](bool value) { applied = value; });
        return applied;
    }

    Observable<proto::BattleFinishedResp> replies = Rx::Return(Reply());
    std::vector<proto::BattleResultReq> sent;
    int messageCalls = 0;
};

// The record reads the ships as they were before the reply's map state moved them on, and a win takes the rest of
// the stage's cost.
TEST_F(UploadTest, AReplyIsTakenInOrder) {
    google::protobuf::Map<int32_t, int32_t> items;
    items[1201] = 20;
    work->itemWorkData->OnLoadItems(items);
    EXPECT_EQ(Send(GameResult::Win), true);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mapid(), 10);
    EXPECT_EQ(sent[0].stageid(), 190);
    // The detail travels encrypted inside the request. Decrypting it, parsing it and finding ship
    // 1 with her 1000000 again shows that the content survived, not just that some bytes were
    // sent.
    Bytes plain = CryptoAES::Decrypt(
        std::span(reinterpret_cast<const uint8_t*>(sent[0].detail().data()), sent[0].detail().size()),
        std::span(reinterpret_cast<const uint8_t*>("0123456789abcdef"), 16));
    proto::BattleDetail back;
    ASSERT_TRUE(back.ParseFromArray(plain.data(), static_cast<int>(plain.size())));
    EXPECT_EQ(EntryValue(back.shiphpmap(), 1), 1000000);

    auto record = work->battleWorkData->battleResult;
    ASSERT_TRUE(record);
    ASSERT_EQ(record->expInfos.size(), 1u);
    EXPECT_EQ(record->expInfos[0].previousLevel, 5);
    EXPECT_EQ(record->expInfos[0].previousExp, 4200);
    EXPECT_EQ(record->expInfos[0].currentLevel, 7);
    EXPECT_EQ(work->shipWorkData->GetShipData(1)->level, 7);
    ASSERT_TRUE(work->mapWorkData->nextMapInfo);
    EXPECT_EQ(work->itemWorkData->GetItemAmount(1201), 20 - 8) << "2 of 10 were taken on entry";
    EXPECT_TRUE(temp->battleTempData->battleDetail);
}

// A call that ends without a reply for this battle leaves the earlier record alone and says so, so that the end
// of the battle goes to the map instead of showing an old result.
TEST_F(UploadTest, NoReplyLeavesTheEarlierRecord) {
    auto earlier = std::make_shared<BattleWorkData::BattleResult>(Reply(), *work->shipWorkData);
    work->battleWorkData->battleResult = earlier;
    replies = Rx::Empty<proto::BattleFinishedResp>();
    EXPECT_EQ(Send(GameResult::Win), false);
    // Send subscribes with a value handler alone, so the false expected here means that SendResult
    // turned the error into a value.
    replies = Rx::Throw<proto::BattleFinishedResp>(std::runtime_error("refused"));
    EXPECT_EQ(Send(GameResult::Win), false);
    // Compares the pointers, so a new record with equal contents would fail as well.
    EXPECT_EQ(work->battleWorkData->battleResult, earlier);
    EXPECT_FALSE(work->mapWorkData->nextMapInfo);
    temp->battleTempData->key.reset();
    // The stream in `replies` still fails at this point, so false would come back even if a
    // request went out. The emptied list is what shows that none did.
    sent.clear();
    EXPECT_EQ(Send(GameResult::Win), false) << "without a key nothing is sent";
    EXPECT_TRUE(sent.empty());
}

} // namespace
} // namespace zorvan
