/*
 * Checks how RPC error codes become a title, a message and a type, how they are shown, and how
 * response metadata is read. The text source returns an unknown key unchanged, so an expected
 * value such as "error0006" shows which text was chosen without needing its wording. Text source
 * and game settings are global, so the fixture resets both after each test. The environment must
 * be set before an error is looked up, as it changes the message.
 */
#include "framework/rpc/Error.h"

#include "RecordingPresenter.h"
#include "TimeZone.h"
#include "framework/GameDefine.h"
#include "framework/TextLookup.h"
#include "framework/rpc/ErrorPresenter.h"
#include "framework/rpc/RpcException.h"

#include <gtest/gtest.h>

#include <map>

namespace zorvan {
namespace {

using Type = ErrorInfo::eType;

struct ErrorTest : ::testing::Test {
    void SetUp() override {
        TextLookup::SetSource([](std::string_view key) -> std::string {
            // The transparent comparison lets find take the string_view without building a string
            // first.
            static const std::map<std::string, std::string, std::less<>> texts{
                {"error0003", "通信エラー"}, {"error0008", "エラーコード: {0}"}, {"error0052", "{0}まで"}};
            auto found = texts.find(key);
            return found == texts.end() ? std::string(key) : found->second;
        });
    }
    void TearDown() override {
        TextLookup::SetSource({});
        GameDefine::Configure(MemorySettings());
    }
    static void Build(const char* environment) { GameDefine::Configure(MemorySettings{{"Environment", environment}}); }
};

TEST_F(ErrorTest, Classification) {
    // Code 4005 is shown as a number in Production and by name in Develop. Code 99999 has no name,
    // so it stays a number even in Develop.
    const struct {
        const char* environment;
        int code;
        const char* title;
        const char* message;
        Type type;
    } cases[] = {
        {"Production", 1, "通信エラー", "error0006", Type::NeedRetry},
        {"Production", 4, "通信エラー", "error0004", Type::NeedRetry},
        {"Production", 14, "通信エラー", "error0006", Type::NeedRetry},
        {"Production", 16, "通信エラー", "error0007", Type::BackToTitle},
        {"Production", 12, "通信エラー", "error0005", Type::Normal},
        // The built-in text has no placeholder, so the message is the title.
        {"Production", 13, "通信エラー", "通信エラー", Type::Normal},
        {"Production", 4005, "error0009", "エラーコード: 4005", Type::Normal},
        {"Develop", 4005, "error0009", "エラーコード: Ship_Marry_Condition_UnSatisfy", Type::Normal},
        {"Develop", 99999, "error0009", "エラーコード: 99999", Type::Normal},
        {"Develop", 1000000, "error0009", "エラーコード: Data_Mis_Match", Type::Normal},
        {"Production", 2003, "通信エラー", "error0043", Type::BackToTitle},
        {"Production", 2005, "error0010", "error0013", Type::CatchInLocal},
        {"Production", 7004, "error0010", "error0053", Type::CatchInLocal},
        {"Production", 12003, "", "", Type::CatchInLocal},
        {"Production", 14001, "error0001", "error0048", Type::Normal},
        {"Production", 1007, "error0049", "error0050", Type::Normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.environment << " " << c.code);
        Build(c.environment);
        ErrorInfo info = Error::GetErrorInfo(std::make_exception_ptr(RpcException(c.code, "x")), std::nullopt);
        EXPECT_EQ(info.errorName, c.title);
        EXPECT_EQ(info.errorMessage, c.message);
        EXPECT_EQ(info.errorType, c.type);
    }
    Build("Develop");
    EXPECT_EQ(Error::CodeText(13), "Internal");
}

TEST_F(ErrorTest, BanEndsInLocalTime) {
    // In POSIX notation "JST-9" is nine hours ahead of UTC. 1546300800 is midnight UTC on 1
    // January 2019, hence 09:00 in the message.
    testing::TimeZone zone("JST-9");
    ErrorInfo banned = Error::GetErrorInfo(1007, Metadata{{"ban", "1546300800"}});
    EXPECT_EQ(banned.errorName, "error0051");
    EXPECT_EQ(banned.errorMessage, "2019/01/01 09:00まで");
    // A ban time that is not a number falls back to the title that code 1007 has without metadata.
    EXPECT_EQ(Error::GetErrorInfo(1007, Metadata{{"ban", "soon"}}).errorName, "error0049");
}

TEST_F(ErrorTest, CustomHandlersShowAndEndEmpty) {
    auto presenter = std::make_shared<testing::RecordingPresenter>();
    ErrorPresenter::Set(presenter);
    // Code 7004 is one that the table above classes as CatchInLocal, with the message "error0053".
    auto failure = std::make_exception_ptr(RpcException(7004, ""));
    int values = 0;
    bool completed = false;
    // The stream yields no value and still completes, so a caller's chain ends normally once the
    // error has been shown.
    Error::ShowCustomErrorByMessageBox<int>(failure).Subscribe([&](int) { ++values; }, {}, [&] { completed = true; });
    bool closed = false;
    Error::ShowCustomErrorByPopupWithAction<int>(failure, [&] { closed = true; }).Subscribe();
    Error::ShowCustomErrorByPopup<int>(failure).Subscribe();
    // Taken out before the fatal check below, which could leave the test early and keep the
    // recorder installed for later tests. The local pointer keeps the recorded entries readable.
    ErrorPresenter::Set(nullptr);
    EXPECT_EQ(values, 0);
    EXPECT_TRUE(completed);
    ASSERT_EQ(presenter->shown.size(), 3u);
    EXPECT_EQ(presenter->shown[0].kind, "box");
    EXPECT_EQ(presenter->shown[0].message, "error0053");
    EXPECT_EQ(presenter->shown[1].kind, "error+action");
    // The recorder only stores the action, so the test runs it itself to show that the caller's
    // function is attached.
    presenter->shown[1].action();
    EXPECT_TRUE(closed);
    EXPECT_EQ(presenter->shown[2].kind, "error");
}

TEST(GrpcMetadataExtensions, FieldsAndMismatch) {
    std::optional<Metadata> meta = Metadata{{"appver", "1.0"}, {"appver", "2.0"}, {"empty", ""}};
    // For a repeated key the first entry wins.
    EXPECT_EQ(GrpcMetadataExtensions::GetField(meta, "appver"), "1.0");
    // A field that is present but empty gives an empty string, distinct from the nullopt of an
    // absent one. Key case matters, as "AppVer" finds nothing.
    EXPECT_EQ(GrpcMetadataExtensions::GetField(meta, "empty"), "");
    EXPECT_EQ(GrpcMetadataExtensions::GetField(meta, "AppVer"), std::nullopt);
    EXPECT_EQ(GrpcMetadataExtensions::GetField(std::nullopt, "appver"), std::nullopt);
    std::string value = "1.0";
    EXPECT_FALSE(GrpcMetadataExtensions::IfFieldNotMatch(meta, "appver", value, true));
    EXPECT_TRUE(GrpcMetadataExtensions::IfFieldNotMatch(meta, "missing", value, true));
    value = "0.9";
    // On a mismatch the received field is written back into value, so "0.9" becomes "1.0".
    EXPECT_TRUE(GrpcMetadataExtensions::IfFieldNotMatch(meta, "appver", value, false));
    EXPECT_EQ(value, "1.0");
}

} // namespace
} // namespace zorvan
