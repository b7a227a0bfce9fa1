// The encoding of the schemas, checked against known bytes in both directions.

#include "protocol/Decode.h"
#include "protocol/OrderedEntries.h"
#include "protocol/battle/battle.pb.h"
#include "protocol/battle/bossrush.pb.h"
#include "protocol/common/benchmark.pb.h"
#include "protocol/common/common.pb.h"
#include "protocol/common/health_check.pb.h"
#include "protocol/lockstep/lockstep.pb.h"
#include "protocol/player/equipment.pb.h"
#include "protocol/player/expedition.pb.h"
#include "protocol/player/flag.pb.h"
#include "protocol/player/gacha.pb.h"
#include "protocol/player/mail.pb.h"
#include "protocol/player/profile.pb.h"
#include "protocol/player/quest.pb.h"
#include "protocol/player/ship.pb.h"
#include "protocol/player/store.pb.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace zorvan {
namespace {

using google::protobuf::Message;

// Chooses what ExamplesEncodeAndDecode compares on the writing side; the reading side is the same
// for both values.
enum class Check {
    Both,   // the message encodes to exactly these bytes, and the bytes decode to the message
    Decode, // the bytes decode to the message (another accepted form, or fields to skip)
};

// One row of the table: the same message given twice, as text and as bytes, so that neither form
// is derived from the code under test.
struct WireCase {
    // Called twice for a row, once for the message filled from `text` and once for the one decoded
    // from `hex`.
    std::function<std::unique_ptr<Message>()> make;
    std::string text; // the message in text form
    // Pairs of hex digits; the spaces are only for the reader.
    std::string hex;
    Check check;
};

// Names the message type once and wraps it in a function, so that rows of different types fit in
// one array. `check` defaults to Both, so only rows that cannot be written back byte for byte have
// to say so.
template <typename M>
WireCase Wire(std::string text, std::string hex, Check check = Check::Both) {
    return {[] { return std::make_unique<M>(); }, std::move(text), std::move(hex), check};
}

// Turns "08 65" into the two bytes 0x08 and 0x65. Spaces are dropped wherever they stand, which
// lets rows join pieces such as kMinusOne with or without extra blanks, and an empty text gives no
// bytes.
std::string Bytes(const std::string& hex) {
    std::string bytes;
    std::string digits;
    for (char c : hex) {
        if (c != ' ') {
            digits += c;
        }
        // Two digits make a byte. `digits` is then emptied, so it holds at most one digit when the
        // next character is read.
        if (digits.size() == 2) {
            // stoi gives 0 to 255. The cast keeps the bit pattern, so ff becomes the byte 0xff
            // even where char is signed.
            bytes += static_cast<char>(std::stoi(digits, nullptr, 16));
            digits.clear();
        }
    }
    return bytes;
}

// Map entries in key order, so that two encodings of equal messages compare as bytes.
std::string SortedEncoding(const Message& message) {
    std::string bytes;
    google::protobuf::io::StringOutputStream stream(&bytes);
    google::protobuf::io::CodedOutputStream output(&stream);
    // Must be set before the message is written. Without it the entries of a map field may come
    // out in a different order for two equal messages; repeated fields keep their own order either
    // way.
    output.SetSerializationDeterministic(true);
    message.SerializeToCodedStream(&output);
    // The stream enlarges the string in blocks ahead of what is written. Trim gives the unused end
    // back, so `bytes` has its true length before it is returned; `output` is destroyed too late
    // to be relied on for that.
    output.Trim();
    return bytes;
}

// A negative int32 is widened to 64 bits before it is written. Nine bytes of ff carry 7 set bits
// each, 63 in all, and the final 01 carries the last one. This has to stay above kCases, which
// uses it while it is being initialised: globals in one file are set up from top to bottom.
const std::string kMinusOne = "ff ff ff ff ff ff ff ff ff 01";

// To read a row, split the bytes into keys and values: a key is the field number times 8 plus the
// wire type. In the first ShipStatus row, 20 is field 4 as a varint, and c0 84 3d is 64 + 4 * 128
// + 61 * 16384 = 1000000. From field 16 on a key takes two bytes or more: ba 06 is 58 + 6 * 128 =
// 826, so field 103 with type 2, and the 00 after it is the length. Lengths count everything
// inside a record, so an edit to an inner value may change the length in front of it.
const WireCase kCases[] = {
    // Defaults are not written; a present sub-message is, even when empty.
    Wire<proto::EmptyMessage>("", ""),
    Wire<proto::GameFrame>("", ""),
    Wire<proto::InitData>("PlayerStatus {}", "0a 00"),
    Wire<proto::ServerCmd>("loadResource {}", "12 00"),
    Wire<proto::UserInput>("retreat {}", "ba 06 00"),
    Wire<proto::EnterBattleReq>("MapId: 3 ShipAttributes {} ShipAttributes { ShipId: 101 }", "08 03 2a 00 2a 02 08 65"),
    Wire<proto::EmptyMessage>("", "08 05 12 03 61 62 63", Check::Decode),
    // Scalars, negative numbers in ten bytes, fields by number.
    Wire<proto::ShipStatus>("ShipId: 3 Hp: 1000000", "08 03 20 c0 84 3d"),
    Wire<proto::ShipStatus>("Lv: -1", "18 " + kMinusOne),
    Wire<proto::ReviveShipReq>("MapId: 2 ShipId: -1", "08 02 10 " + kMinusOne),
    Wire<proto::MoveInput>("x: -1", "10 " + kMinusOne),
    Wire<proto::BattleDetail>("HomeHp: -3", "28 fd ff ff ff ff ff ff ff ff 01"),
    Wire<proto::MapInfoResp>("MapId: 1 FriendStatus { ShipId: 2 } FriendEquipments { Lv: 1 } IsClear: true",
                             "08 01 32 02 08 02 38 01 72 02 18 01"),
    Wire<proto::InitData>("TutorialClear: true TutorialStep: 3 TutorialScreen: 62", "80 01 01 88 01 03 90 01 3e"),
    Wire<proto::TutorialStep>("Step: 62", "08 3e"),
    Wire<proto::SetStarPointAndTeamReq>("DeckId: 1 StageId: 5 MapId: 2", "08 01 18 05 20 02"),
    Wire<proto::ExpeditionReq>("DeckId: 101", "10 65"),
    Wire<proto::GachaReq>("Times: 1", "10 01"),
    Wire<proto::UpgradeReq>("ShipId: 1 SkillId: 2", "08 01 18 02"),
    Wire<proto::AllQuestReq>("DataVersion: 2", "08 02"),
    Wire<proto::LockEquipmentReq>("Uuid: \"u1\"", "0a 02 75 31"),
    Wire<proto::MessageEntity>("MessageId: 5 SentTime: 4294967296", "08 05 10 80 80 80 80 10"),
    Wire<proto::StoreDetail>("NextReloadTime: 4294967296", "10 80 80 80 80 10"),
    Wire<proto::BuyIosReq>("ShopId: 1", "10 01"),
    Wire<proto::BuyAndroidReq>("ShopId: 1", "18 01"),
    Wire<proto::BuyAmazonReq>("ShopId: 1", "18 01"),
    Wire<proto::BattleStartResp>("Key: \"0123456789abcdef\"", "0a 10 30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66"),
    Wire<proto::HealthCheckResp>("InstanceId: \"a1\" StatusCode: 1", "0a 02 61 31 10 01"),
    Wire<proto::BenchmarkInfo>("instanceId: \"a1\"", "0a 02 61 31"),
    Wire<proto::RankEntity>("Rank: 1 TotalScore: 300 Lv: \"12\"", "08 01 10 ac 02 2a 02 31 32"),
    Wire<proto::MailInfo>("id: 1 description: \"d\" MailItem { Id: 2 } expireTime: 3 receiveTime: 4 SendTime: 5",
                          "08 01 12 01 64 1a 02 08 02 20 03 28 04 30 05"),
    // Lists of numbers are written packed and read in either form.
    Wire<proto::ShipStatus>("OwnSkinIds: [5, 300]", "62 03 05 ac 02"),
    Wire<proto::ShipStatus>("OwnSkinIds: [5, 300]", "60 05 60 ac 02", Check::Decode),
    Wire<proto::SetEmblemsReq>("Emblems: [1, 2, 300]", "0a 04 01 02 ac 02"),
    Wire<proto::SetEmblemsReq>("Emblems: [1, 2, 300]", "08 01 08 02 08 ac 02", Check::Decode),
    Wire<proto::EnterBattleReq>("MapId: 3 StageId: 12 shipDeck: [101, 102, 0, 0, -1, 0, 0, 0]",
                                "08 03 10 0c 1a 11 65 66 00 00 " + kMinusOne + " 00 00 00"),
    Wire<proto::BossRushStartReq>("shipDeck: [12, 0, 7] EventId: 3", "0a 03 0c 00 07 10 03"),
    Wire<proto::BossRushStartReq>("shipDeck: [12, 0, 7] EventId: 3", "08 0c 08 00 08 07 10 03", Check::Decode),
    Wire<proto::RankDetailInfo>("Ships: [1, 2] Damages: [5]", "08 01 0a 01 02 10 05", Check::Decode),
    Wire<proto::StoryResp>("ReadStory: [1, 2]", "08 01 08 02", Check::Decode),
    Wire<proto::OpenMailResp>("MailItem {} SuccessIds: [4, 5] FailedIds: [6, 7]", "0a 00 12 01 04 10 05 1a 01 06 18 07",
                              Check::Decode),
    // Reading: the last scalar wins, sub-messages merge, unknown numbers and wrong wire types are skipped.
    Wire<proto::MapInfoResp>("MapId: 5 FriendStatus { ShipId: 2 Lv: 3 }", "08 01 32 02 08 02 08 05 32 02 18 03",
                             Check::Decode),
    Wire<proto::EnterBattleReq>("MapId: 3", "08 03 22 01 00", Check::Decode),
    Wire<proto::InitData>("ServerTime: 5", "30 05 32 01 00 98 01 01", Check::Decode),
    Wire<proto::RankEntity>("Rank: 1", "08 01 28 0c", Check::Decode),
    Wire<proto::QuestCompleteResp>("SuccessIds: [3, 4]", "11 01 02 03 04 05 06 07 08 10 03 12 01 04", Check::Decode),
    Wire<proto::AllStoreResp>("MonthlyPassLeftTime: 2", "10 05 18 02", Check::Decode),
    // Maps: one entry record per key; a later entry replaces an earlier one, a missing part reads as its default.
    Wire<proto::InitData>("ItemMap { key: 1 value: 7 }", "1a 04 08 01 10 05 1a 04 08 01 10 07", Check::Decode),
    Wire<proto::EquipmentUpgradeReq>("materialMap { key: 4301 value: 0 } materialMap { key: 0 value: 5 }",
                                     "12 03 08 cd 21 12 02 10 05", Check::Decode),
    Wire<proto::ChangeShipEquipmentReq>("equipmentChange { key: \"u1\" value: -1 }",
                                        "12 0f 0a 02 75 31 10 " + kMinusOne),
    Wire<proto::BattleDetail>("ShipHpMap { key: -1 value: 1000000 }", "1a 0f 08 " + kMinusOne + " 10 c0 84 3d"),
    Wire<proto::BattleDetail>("ShipHpMap { key: 57 value: 0 }", "1a 02 08 39"),
    Wire<proto::BattleDetail>(
        "Time: 93 IsClear: true ShipHpMap { key: 57 value: 1000000 } ShipHpMap { key: -1 value: 0 } "
        "HomeHp: 100 StageId: 12",
        "08 5d 10 01 1a 06 08 39 10 c0 84 3d 1a 0b 08 " + kMinusOne + " 28 64 38 0c"),
    Wire<proto::BossRushDetail>("Time: 95 ShipHpMap { key: 101 value: 1000000 } HomeHp: 100 "
                                "ShipInfo { key: 101 value { ShipId: 101 Lv: 50 } } GameLog { frameId: 1 seed: 7 }",
                                "08 5f 12 06 08 65 10 c0 84 3d 20 64 4a 08 08 65 12 04 08 65 10 32 52 04 08 01 18 07"),
    // The lists that stand in for ordered maps keep the order of arrival, and leave out a value of 0.
    Wire<proto::InitData>(
        "LoginBonusMap { key: 9 value: 30 } LoginBonusMap { key: 1 value: 10 } LoginBonusMap { key: 4 }",
        "52 04 08 09 10 1e 52 04 08 01 10 0a 52 02 08 04"),
    Wire<proto::StoreDetail>("BoughtItems { key: 5 }", "22 02 08 05"),
    // A run's tables go out as they were filled, not by key; an attribute entry keeps its value, though empty.
    Wire<proto::BossRushDetail>("ShipHpMap { key: 203 value: 1000000 } ShipHpMap { key: 1 } "
                                "ShipKilled { key: 5 value: 1 } ShipKilled { key: 1 value: 2 } "
                                "ShipInfo { key: 203 value { ShipId: 203 } } ShipInfo { key: 1 value {} }",
                                "12 07 08 cb 01 10 c0 84 3d 12 02 08 01 2a 04 08 05 10 01 2a 04 08 01 10 02 "
                                "4a 08 08 cb 01 12 03 08 cb 01 4a 04 08 01 12 00"),
    Wire<proto::ShipStatus>("AttrLevel { key: 30 value: 2 } AttrLevel { key: 10 value: 1 }",
                            "42 04 08 1e 10 02 42 04 08 0a 10 01"),
    // The room commands and the lockstep frames.
    Wire<proto::ClientCmd>("createRoom { pid: \"abc\" }", "0a 05 0a 03 61 62 63"),
    Wire<proto::ClientCmd>("joinRoom { pid: \"abc\" }", "12 05 0a 03 61 62 63"),
    Wire<proto::ClientCmd>("resourceReady { pid: \"abc\" }", "22 05 0a 03 61 62 63"),
    Wire<proto::ClientCmd>("setBattleShip { ShipId: 101 Index: 2 pid: \"abc\" }", "3a 09 08 65 10 02 1a 03 61 62 63"),
    Wire<proto::CreateRoomCmd>("pid: \"abc\" mapId: 5 minLevel: 20", "0a 03 61 62 63 50 05 58 14"),
    Wire<proto::ServerCmd>("roomStatusUpdate { roomId: 7 players { isReady: true playerLevel: 30 pid: \"abc\" } }",
                           "0a 0d 08 07 12 09 08 01 10 1e 1a 03 61 62 63"),
    // A part whose fields are all at their defaults is still there: its key and a zero length.
    Wire<proto::ServerCmd>("loadResource {}", "12 00"),
    Wire<proto::UserInput>("retreat {}", "ba 06 00"),
    Wire<proto::MoveInput>("unitId: 12 x: -1", "08 0c 10 " + kMinusOne),
    Wire<proto::MoveInput>("unitId: 12 x: 3 z: 1", "08 0c 10 03 18 01"),
    Wire<proto::MoveInput>("unitId: 12 x: 3 z: 1 auto: true", "08 0c 10 03 18 01 20 01"),
    Wire<proto::UserInput>("pid: \"abc\" move { unitId: 12 x: 3 z: 1 }", "0a 03 61 62 63 aa 06 06 08 0c 10 03 18 01"),
    Wire<proto::UserInput>("pid: \"abc\" roomId: 7", "0a 03 61 62 63 10 07"),
    Wire<proto::GameFrame>("frameId: 3 inputs { pid: \"abc\" move { unitId: 12 x: 3 z: 1 } } "
                           "inputs { pid: \"abc\" skill { unitId: 12 } } seed: 5",
                           "08 03 12 0e 0a 03 61 62 63 aa 06 06 08 0c 10 03 18 01 "
                           "12 0a 0a 03 61 62 63 b2 06 02 08 0c 18 05"),
};

// Takes each row in both directions: text to message to bytes, and bytes to message. The two
// messages are built independently and meet only in the comparisons.
TEST(Wire, ExamplesEncodeAndDecode) {
    using google::protobuf::util::MessageDifferencer;
    for (const WireCase& c : kCases) {
        std::unique_ptr<Message> expected = c.make();
        // Many rows share a message type, so the trace gives the text as well, to tell which row
        // failed.
        SCOPED_TRACE(expected->GetTypeName() + " { " + c.text + " }");
        // Stops the whole test if a row's text does not fit the schema, since nothing after it
        // would mean anything.
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(c.text, expected.get()));
        const std::string bytes = Bytes(c.hex);

        std::unique_ptr<Message> decoded = c.make();
        // Must also succeed for a row without bytes, which is a message with each field at its
        // default.
        ASSERT_TRUE(Decode(bytes, *decoded));
        // Compares field by field, so the order in which map entries are stored does not matter
        // here.
        EXPECT_TRUE(MessageDifferencer::Equals(*decoded, *expected)) << decoded->ShortDebugString();

        std::string encoded = expected->SerializeAsString();
        // The size is worked out separately from the writing, and the two must agree. This holds
        // for Decode rows too, as it looks only at the message made from text.
        EXPECT_EQ(encoded.size(), expected->ByteSizeLong());
        switch (c.check) {
        // The bytes must match exactly, which also fixes the order of fields and list entries and
        // the leaving out of defaults.
        case Check::Both:
            EXPECT_EQ(encoded, bytes);
            break;
        // The row's bytes are not what the writer produces, so they cannot be compared directly.
        // OwnSkinIds [5, 300] may arrive as 60 05 60 ac 02, one key per number, but is written as
        // 62 03 05 ac 02, one key and a length.
        case Check::Decode:
            // What was skipped is not kept: writing the message again gives the plain form.
            EXPECT_EQ(SortedEncoding(*decoded), SortedEncoding(*expected));
            break;
        }
    }
}

// Each row breaks one rule of the encoding, and Decode must answer false rather than return what
// it had read so far as a success.
TEST(Wire, MalformedInputFailsToDecode) {
    const struct {
        std::function<std::unique_ptr<Message>()> make;
        // Some rows begin with a good field, such as 08 03 before the cut varint 20 c0, so the
        // failure has to be noticed after part of the message has been read. In c0 the top bit
        // promises another byte that never comes.
        std::string hex;
    } cases[] = {
        {[] { return std::make_unique<proto::EquipmentStatus>(); }, "0a 05 61 62"}, // text ends early
        {[] { return std::make_unique<proto::ShipStatus>(); }, "08 03 20 c0"},      // varint ends early
        {[] { return std::make_unique<proto::ShipStatus>(); }, "08 ff ff ff ff ff ff ff ff ff ff 01"}, // 11 bytes
        {[] { return std::make_unique<proto::ShipStatus>(); }, "00"},                                  // tag 0
        {[] { return std::make_unique<proto::GameFrame>(); }, "12 02 00 00"},             // tag 0 inside a record
        {[] { return std::make_unique<proto::GameFrame>(); }, "12 7f 00"},                // length past the end
        {[] { return std::make_unique<proto::EquipmentStatus>(); }, "0a ff ff ff ff 0f"}, // negative length
        {[] { return std::make_unique<proto::InitData>(); }, "0a 05 08 01"},              // sub-message ends early
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        std::unique_ptr<Message> message = c.make();
        // Only the result is checked, so nothing here says what the message holds after a failed
        // decode. For 0a ff ff ff ff 0f the length is 0xffffffff, which is -1 as a 32-bit number;
        // in 12 02 00 00 the fault lies in the inner record and must fail the outer message too.
        EXPECT_FALSE(Decode(Bytes(c.hex), *message));
    }
}

// The entries are a repeated field, so a key can arrive more than once and the decoder does not
// merge them; OrderedEntries does that afterwards.
TEST(Wire, OrderedEntriesKeepFirstPlaceAndLastValue) {
    proto::StoreDetail detail;
    // Keys 5, 3, 5 again with 7, 8 with 0.
    ASSERT_TRUE(Decode(Bytes("22 02 08 05 22 04 08 03 10 02 22 04 08 05 10 07 22 02 08 08"), detail));
    // All four records are still there after decoding, the repeated key 5 included.
    ASSERT_EQ(detail.boughtitems_size(), 4);
    using Entries = std::vector<std::pair<int32_t, int32_t>>;
    // Key 5 arrives first with no value, which reads as 0, and later with 7: it keeps the first
    // place and takes the 7. Key 8 has no value either and is listed with 0 rather than dropped.
    // The order is that of arrival, so 3 comes after 5.
    EXPECT_EQ(OrderedEntries(detail.boughtitems()), (Entries{{5, 7}, {3, 2}, {8, 0}}));
    // An empty list gives an empty result. The temporary InitData lives to the end of this full
    // expression, so its list is still valid while it is read.
    EXPECT_TRUE(OrderedEntries(proto::InitData().loginbonusmap()).empty());
}

} // namespace
} // namespace zorvan
