/*
 * Checks the text that LogText makes of a protobuf message for the log: secret fields appear as
 * "***", the others as they are. The first test runs a table in which each row builds a message
 * from text form and compares the result with the expected line. The second starts from wire
 * bytes, since a field with no name in the schema cannot be set by name.
 */
#include "protocol/LogText.h"

#include "protocol/battle/battle.pb.h"
#include "protocol/player/account.pb.h"
#include "protocol/player/special_auth.pb.h"
#include "protocol/player/store.pb.h"

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace zorvan {
namespace {

using google::protobuf::Message;

TEST(LogText, BlanksCredentialsAndKeepsTheRest) {
    const struct {
        // The rows use different message types, so each brings a function that makes an empty
        // message of its own type behind the common base class.
        std::function<std::unique_ptr<Message>()> make;
        std::string text;
        // The whole line is compared, so a neighbour blanked by mistake fails as well: in the
        // Amazon row UserId must stay while ReceiptId is hidden.
        std::string shown;
    } cases[] = {
        {[] { return std::make_unique<proto::LinkPasswordReq>(); }, R"(Username: "ann" Password: "hunter2")",
         R"(Username: "ann" Password: "***")"},
        {[] { return std::make_unique<proto::ChangePasswordReq>(); }, R"(Password: "hunter2")", R"(Password: "***")"},
        {[] { return std::make_unique<proto::LinkTwitterReq>(); }, R"(TwitterId: "42" Token: "tok-1" Secret: "sec-1")",
         R"(TwitterId: "42" Token: "***" Secret: "***")"},
        {[] { return std::make_unique<proto::TwitterReq>(); }, R"(Token: "tok-1" Secret: "sec-1" Platform: 2)",
         R"(Token: "***" Secret: "***" Platform: 2)"},
        {[] { return std::make_unique<proto::PasswordReq>(); }, R"(Username: "ann" Password: "hunter2")",
         R"(Username: "ann" Password: "***")"},
        {[] { return std::make_unique<proto::TokenInfo>(); }, R"(PlayerId: "p1" Token: "tok-1" AppVer: "1.0")",
         R"(PlayerId: "p1" Token: "***" AppVer: "1.0")"},
        {[] { return std::make_unique<proto::GameStartResp>(); },
         R"(PlayerId: "p1" Token: "tok-1" SessionToken: "ses-1")",
         R"(PlayerId: "p1" Token: "***" SessionToken: "***")"},
        {[] { return std::make_unique<proto::BattleStartResp>(); }, R"(Key: "0123456789abcdef" PlayerStatus { Lv: 3 })",
         R"(Key: "***" PlayerStatus { Lv: 3 })"},
        {[] { return std::make_unique<proto::BuyAndroidReq>(); },
         R"(ReceiptJson: "{\"purchaseToken\":\"t\"}" ShopId: 8)", R"(ReceiptJson: "***" ShopId: 8)"},
        {[] { return std::make_unique<proto::BuyIosReq>(); }, R"(ReceiptBase64: "TUlJ" ShopItemId: 3)",
         R"(ReceiptBase64: "***" ShopItemId: 3)"},
        {[] { return std::make_unique<proto::BuyAmazonReq>(); }, R"(UserId: "u" ReceiptId: "r-1")",
         R"(UserId: "u" ReceiptId: "***")"},
        // An empty secret stays absent; nothing else is touched.
        {[] { return std::make_unique<proto::TokenInfo>(); }, R"(PlayerId: "p1")", R"(PlayerId: "p1")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<Message> message = c.make();
        // Fields are found by name, so a field renamed in a schema stops the test here, before
        // LogText is called.
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(c.text, message.get()));
        // Taken before the call and compared after it: the message being logged may still be sent,
        // so the blanks must go into the text only and never into the message.
        const std::string before = message->SerializeAsString();
        EXPECT_EQ(LogText(*message), c.shown);
        EXPECT_EQ(message->SerializeAsString(), before);
    }
}

TEST(LogText, LeavesOutFieldsThisBuildDoesNotKnow) {
    proto::TokenInfo message;
    message.set_playerid("p1");
    // Field 15, a string this build has no name for: it might be anything, a secret included.
    std::string unknown = message.SerializeAsString() + std::string("\x7a\x03sec", 5);
    // The added bytes are key 7a, which is 15 * 8 + 2, then length 3 and "sec". Parsing accepts
    // them and keeps them as an unknown field, which protobuf's own text printer would show by
    // number.
    ASSERT_TRUE(message.ParseFromString(unknown));
    EXPECT_EQ(LogText(message), R"(PlayerId: "p1")");
}

} // namespace
} // namespace zorvan
