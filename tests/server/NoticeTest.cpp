// The notices that tests put up on the notice host.

#include "ServerFixture.h"

#include <httplib.h>

namespace zorvan::testing_server {
namespace {

// Follows one notice from absent, to served, to taken down, writing through the server's control
// port and reading through its content port. SetUp turns the test control on before the base
// fixture runs, and makes the two HTTP clients only afterwards, because the port numbers come from
// the running server.
class NoticeTest : public ServerTest {
public:
    void SetUp() override {
        options.testControl = true;
        ServerTest::SetUp();
        control = std::make_unique<httplib::Client>("127.0.0.1", server->ControlPortNumber());
        content = std::make_unique<httplib::Client>("127.0.0.1", server->ContentPort());
    }

    std::unique_ptr<httplib::Client> control;
    std::unique_ptr<httplib::Client> content;
};

TEST_F(NoticeTest, APostedNoticeIsServedUntilItIsTakenDown) {
    EXPECT_EQ(content->Get("/notice/maintenance.txt?t=1")->status, 404) << "no notice is up at first";

    httplib::Params posted{{"file", "maintenance.txt"}, {"text", "ただいまメンテナンス中です。"}};
    ASSERT_EQ(control->Post("/notice", posted)->status, 200);
    httplib::Result notice = content->Get("/notice/maintenance.txt?t=2");
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->status, 200);
    EXPECT_EQ(notice->body, "ただいまメンテナンス中です。");
    EXPECT_EQ(content->Get("/notice/review_android.txt")->status, 404) << "only the posted file";

    // This post names a file but no text, and the refusal must come as a status of its own.
    EXPECT_EQ(control->Post("/notice", httplib::Params{{"file", "maintenance.txt"}})->status, 400) << "no text";
    // Clearing names its file in the query string, whereas posting sends form fields.
    ASSERT_EQ(control->Post("/notice/clear?file=maintenance.txt")->status, 200);
    EXPECT_EQ(content->Get("/notice/maintenance.txt")->status, 404);
}

} // namespace
} // namespace zorvan::testing_server
