#include "protocol/LogText.h"

#include "protocol/battle/battle.pb.h"
#include "protocol/player/account.pb.h"
#include "protocol/player/special_auth.pb.h"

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
        std::function<std::unique_ptr<Message>()> make;
        std::string text;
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
        // An empty secret stays absent; nothing else is touched.
        {[] { return std::make_unique<proto::TokenInfo>(); }, R"(PlayerId: "p1")", R"(PlayerId: "p1")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<Message> message = c.make();
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(c.text, message.get()));
        const std::string before = message->SerializeAsString();
        EXPECT_EQ(LogText(*message), c.shown);
        EXPECT_EQ(message->SerializeAsString(), before);
    }
}

} // namespace
} // namespace zorvan
