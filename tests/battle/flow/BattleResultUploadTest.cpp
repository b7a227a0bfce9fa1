/*
 * Checks both directions of reporting a finished battle. GenerateResult packs the battle record,
 * encrypted under the key in the battle's temporary data, into a request with the stage and map
 * ids; ApplyReply then books the item cost and stores the evaluation and next map. Both work on
 * the shared state that the fixture prepares, so the tests set that state first and read the
 * effects from it.
 */
#include "battle/flow/BattleResultUpload.h"

#include "../../data/state/StateFixture.h"
#include "data/state/map/BattleTempData.h"
#include "data/state/map/BattleWorkData.h"
#include "data/state/map/MapInfo.h"
#include "data/state/map/MapTempData.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/shop/ItemWorkData.h"
#include "framework/CryptoAES.h"

namespace zorvan {
namespace {

// Puts the player on map 10, in stage 101, with a 16-byte battle key. The base SetUp must run
// first, since it provides the `work` and `temp` used here.
class BattleResultUploadTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        work->mapWorkData->currentMapInfo = std::make_shared<MapInfo>(10);
        temp->mapTempData->battleStageId = 101;
        temp->battleTempData->key = std::string("0123456789abcdef");
    }
};

TEST_F(BattleResultUploadTest, TheRecordGoesUpSealedWithTheBattlesKey) {
    proto::BattleDetail detail;
    detail.set_stageid(101);
    detail.set_isclear(true);
    (*detail.mutable_shiphpmap())[-1] = 250000;
    proto::BattleResultReq request = BattleResultUpload::GenerateResult(detail);
    EXPECT_EQ(request.stageid(), 101);
    EXPECT_EQ(request.mapid(), 10);
    EXPECT_NE(request.detail(), detail.SerializeAsString()) << "never in the clear";
    const std::string& key = *temp->battleTempData->key;
    auto bytes = [](const std::string& text) {
        return std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    };
    // Decrypting with the same key must give back a record that parses, including the negative map
    // key -1.
    Bytes opened = CryptoAES::Decrypt(bytes(request.detail()), bytes(key));
    proto::BattleDetail back;
    ASSERT_TRUE(back.ParseFromArray(opened.data(), static_cast<int>(opened.size())));
    EXPECT_EQ(back.shiphpmap().at(-1), 250000);
    EXPECT_EQ(BattleResultUpload::GenerateResult(detail).detail(), request.detail()) << "a retry sends the same bytes";

    // Without a key the upload is refused with an exception instead of being sent unencrypted.
    temp->battleTempData->key.reset();
    EXPECT_THROW(BattleResultUpload::GenerateResult(detail), InvalidOperationError);
}

TEST_F(BattleResultUploadTest, AWinTakesTheRestOfTheCostAndTheReplyBecomesTheNextMapState) {
    // Stage 101 costs 7 of item 4301: 1 went on entering, so a win takes 6 more and a loss nothing.
    google::protobuf::Map<int32_t, int32_t> held;
    held[4301] = 20;
    work->itemWorkData->OnLoadItems(held);
    proto::BattleFinishedResp reply;
    reply.set_battleevaluation(1);
    reply.mutable_mapinfo()->set_mapid(10);
    reply.mutable_mapinfo()->set_currentstage(101);
    // A loss leaves the 20 held items alone; the win that follows takes 6 and leaves 14.
    BattleResultUpload::ApplyReply(reply, false);
    EXPECT_EQ(work->itemWorkData->GetItemAmount(4301), 20);
    BattleResultUpload::ApplyReply(reply, true);
    EXPECT_EQ(work->itemWorkData->GetItemAmount(4301), 14);
    ASSERT_TRUE(work->battleWorkData->battleResult);
    // The evaluation number 1 in the reply stands for S.
    EXPECT_EQ(work->battleWorkData->battleResult->battleEvaluation, BattleWorkData::BattleResult::eEvaluation::S);
    ASSERT_TRUE(work->mapWorkData->nextMapInfo);
    EXPECT_EQ(work->mapWorkData->nextMapInfo->currentStage, 101);
}

} // namespace
} // namespace zorvan
