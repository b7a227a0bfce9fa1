// The seam that tests steer the program through, and the players the server seeds.

#include "ServerFixture.h"
#include "platform/Database.h"
#include "server/base/Faults.h"
#include "server/game/Players.h"
#include "server/store/StateDatabase.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

namespace zorvan::testing_server {
namespace {

// Starts the server with its test control on, steers it by POST requests to a separate port, and
// checks each effect through the ordinary game calls. Versions and clock settings stay in force
// for the calls that follow, so the order of steps within a test matters. Two tests do not use
// that port: one drives a Faults object directly, the other reads the seeded accounts from the
// state database.
class ControlPortTest : public ServerTest {
public:
    void SetUp() override {
        // Must be set before the base starts the server from these options, or there would be no
        // control port to connect to below.
        options.testControl = true;
        ServerTest::SetUp();
        control = std::make_unique<httplib::Client>("127.0.0.1", server->ControlPortNumber());
    }

    // Gives -1 when no answer came. No HTTP status has that value, so a comparison fails instead
    // of dereferencing an empty result.
    int Post(const std::string& path) {
        httplib::Result result = control->Post(path.c_str());
        return result ? result->status : -1;
    }

    std::unique_ptr<httplib::Client> control;
};

TEST_F(ControlPortTest, GrantsRaisesVersionsAndMovesTheClock) {
    Session session = NewPlayer();
    httplib::Result granted = control->Post(("/grant?player=" + session.playerId + "&kind=2&id=1201&num=250").c_str());
    ASSERT_TRUE(granted);
    ASSERT_EQ(granted->status, 200) << granted->body;
    nlohmann::json entries = nlohmann::json::parse(granted->body);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["Num"], 250);
    // The grant's answer tells the 250 added, the start data the total: a new player has 5100 of
    // this item, and 5100 + 250 = 5350.
    EXPECT_EQ(FetchStartData(session).reply.itemmap().at(1201), 5350);
    EXPECT_EQ(Post("/grant?player=" + session.playerId + "&kind=5&id=1&num=2"), 400); // a ship twice
    EXPECT_EQ(Post("/grant?player=nobody&kind=2&id=1201"), 400);

    // Moves the server's data version past the one the client sends, so the call is refused with
    // 1000000. An empty value puts the version back.
    ASSERT_EQ(Post("/version?data=next"), 200);
    EXPECT_EQ(FetchStartData(session).code, 1000000);
    ASSERT_EQ(Post("/version?data="), 200);
    EXPECT_EQ(FetchStartData(session).code, 0);

    // Set for two calls, of which only one is made before the faults are cleared. The success
    // after that shows that clearing dropped the one still left.
    ASSERT_EQ(Post("/fault?target=Profile.FetchGameStartData&kind=fail&code=4&count=2"), 200);
    EXPECT_EQ(FetchStartData(session).code, 4);
    ASSERT_EQ(Post("/faults/clear"), 200);
    EXPECT_EQ(FetchStartData(session).code, 0);
    EXPECT_EQ(Post("/fault?target=*&kind=explode"), 400);
    ASSERT_EQ(Post("/fault?target=SpecialAuth.GameStart&kind=raise"), 200);
    Answer<proto::GameStartResp> raised = GameStart(session.playerId, session.token);
    EXPECT_EQ(raised.code, 1000000) << "a release came in during the login";
    // The refusal carries the new version in its headers, the old one with .1 added.
    EXPECT_EQ(raised.headers["dataver"], DataVersion() + ".1");
    ASSERT_EQ(Post("/version?data="), 200);

    int64_t before = FetchStartData(session).reply.servertime();
    ASSERT_EQ(Post("/clock?offset=86400"), 200);
    // The tolerance of 5 seconds covers the real time that passes between the two calls.
    EXPECT_NEAR(static_cast<double>(FetchStartData(session).reply.servertime() - before), 86400, 5);
    ASSERT_EQ(Post("/clock?add=600"), 200);
    // An offset sets the distance from the real time, while add builds on it: 86400 + 600 = 87000.
    EXPECT_NEAR(static_cast<double>(FetchStartData(session).reply.servertime() - before), 87000, 5) << "moved on";
    for (int weekday : {1, 4, 7}) {
        ASSERT_EQ(Post("/clock?weekday=" + std::to_string(weekday)), 200);
        // Days since 1970-01-01 (a Thursday) in Japan's time.
        int64_t days = (FetchStartData(session).reply.servertime() + 9 * 3600) / 86400;
        // Counts Monday as 1 and Sunday as 7. Day 0, a Thursday, gives (0 + 3) % 7 + 1 = 4, and
        // day 4, the Monday after, gives 7 % 7 + 1 = 1.
        EXPECT_EQ((days + 3) % 7 + 1, weekday);
    }
    EXPECT_EQ(Post("/clock?weekday=8"), 400);
}

TEST_F(ControlPortTest, PutsAPlayerAtAPhaseOfTheTutorial) {
    Session session = NewPlayer();
    const std::string tutorial = "/tutorial?player=" + session.playerId + "&phase=";
    ASSERT_EQ(Post(tutorial + "9"), 200);
    proto::InitData data = FetchStartData(session).reply;
    EXPECT_FALSE(data.tutorialclear());
    EXPECT_EQ(data.tutorialstep(), 9);
    // Phase 16 is the highest accepted and marks the tutorial as cleared, while 17 is refused.
    ASSERT_EQ(Post(tutorial + "16"), 200);
    EXPECT_TRUE(FetchStartData(session).reply.tutorialclear());
    EXPECT_EQ(Post(tutorial + "17"), 400);
    EXPECT_EQ(Post("/tutorial?player=nobody&phase=1"), 400);
}

TEST_F(ControlPortTest, FailsTheNthRequestHoldsAnAnswerAndTellsWhatAPlayerOwns) {
    Session session = NewPlayer();
    // Like Post, but returns the body, which is where the control port tells the state of a fault
    // or a player.
    auto ask = [&](const std::string& path) {
        httplib::Result result = control->Post(path.c_str());
        return result ? result->body : std::string("no answer");
    };
    EXPECT_EQ(ask("/fault/nth"), "none");
    // The count starts with this request, and the questions to the control port in between do not
    // use it up: the first game call passes and the second is hit.
    ASSERT_EQ(Post("/fault?nth=2&kind=fail&only=calls"), 200);
    EXPECT_EQ(FetchStartData(session).code, 0);
    EXPECT_EQ(ask("/fault/nth"), "waiting");
    EXPECT_EQ(FetchStartData(session).code, 14) << "the second call from now is refused as unavailable";
    EXPECT_EQ(ask("/fault/nth"), "hit Profile.FetchGameStartData");
    EXPECT_EQ(FetchStartData(session).code, 0) << "and only that one";
    EXPECT_EQ(Post("/fault?nth=0&kind=fail"), 400);
    EXPECT_EQ(Post("/fault?nth=1&kind=raise"), 400);

    // A held answer: the work is done, the answer waits until the test lets it go, and then never arrives.
    ASSERT_EQ(Post("/fault?nth=1&kind=hold"), 200);
    int heldCode = 0;
    // The call blocks until its answer is released, so it needs its own thread. Its code may be
    // read only after the join.
    std::thread call([&] { heldCode = FetchStartData(session).code; });
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The call needs a moment to reach the server. Polling ends after ten seconds, and the check
    // below then fails instead of the test hanging.
    while (!ask("/fault/nth").starts_with("held ") && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(ask("/fault/nth"), "held Profile.FetchGameStartData");
    ASSERT_EQ(Post("/fault/release"), 200);
    call.join();
    EXPECT_NE(heldCode, 0);

    // What the player owns, as the client must show it: ships with level and experience, items but AP and SP.
    nlohmann::json state = nlohmann::json::parse(ask("/state?player=" + session.playerId));
    proto::InitData start = FetchStartData(session).reply;
    ASSERT_EQ(state["ships"].size(), static_cast<size_t>(start.ships_size()));
    for (const proto::ShipStatus& ship : start.ships()) {
        // JSON object keys are strings, so the ship's number is looked up as text. The value is a
        // pair of level and experience.
        EXPECT_EQ(state["ships"][std::to_string(ship.shipid())], nlohmann::json({ship.lv(), ship.exp()}));
    }
    EXPECT_EQ(state["items"]["1201"], start.itemmap().at(1201));
    EXPECT_FALSE(state["items"].contains("1401"));
    EXPECT_EQ(Post("/state?player=nobody"), 400);
}

TEST(HearLogTest, KeepsTheLastRequestsAndCountsNoMoreOnceOlderOnesHaveGone) {
    Faults faults;
    faults.Hear("Deck.SaveDeck");
    faults.HearStep("Profile.SetTutorialStep", "10");
    // Longer than the log keeps of a name. It is still found by its beginning, which lies before
    // the cut.
    faults.Hear("GET /cdn0/" + std::string(5000, 'a'));
    EXPECT_EQ(faults.Heard("Deck.SaveDeck"), 1);
    EXPECT_EQ(faults.Heard("GET /cdn0/"), 1);
    EXPECT_EQ(faults.HeardStep("Profile.SetTutorialStep", "10"), 1);
    EXPECT_EQ(faults.HeardList().back().size(), Faults::HeardNameLength) << "a long name is cut";

    // As many entries as the log keeps, so everything heard before them is pushed out.
    for (size_t i = 0; i < Faults::HeardKept; ++i) {
        faults.Hear("Profile.FetchGameStartData");
        faults.HearStep("Profile.FetchGameStartData", "1");
    }
    std::vector<std::string> list = faults.HeardList();
    ASSERT_EQ(list.size(), Faults::HeardKept);
    EXPECT_EQ(list.front(), "Profile.FetchGameStartData") << "the oldest went first";
    // An empty optional means that the count is no longer known. Zero would claim that the request
    // was never heard.
    EXPECT_EQ(faults.Heard("Deck.SaveDeck"), std::nullopt) << "a count that may have lost some is not told";
    EXPECT_EQ(faults.HeardStep("Profile.SetTutorialStep", "10"), std::nullopt);

    // Clearing also forgets that entries were lost, so zero is a sure answer again.
    faults.ClearHeard();
    EXPECT_TRUE(faults.HeardList().empty());
    EXPECT_EQ(faults.Heard("Profile.FetchGameStartData"), 0);
    EXPECT_EQ(faults.HeardStep("Profile.FetchGameStartData", "1"), 0);
}

TEST_F(ServerTest, SeededPlayersLendSupportShips) {
    std::vector<std::string> seeded = server->Game().state.Transaction([](Database& db) {
        std::vector<std::string> ids;
        DatabaseStatement statement = db.Prepare("SELECT player_id FROM accounts WHERE seeded = 1");
        // Step is true for each row and false after the last, so no accounts would give an empty
        // list.
        while (statement.Step()) {
            ids.push_back(statement.Text(0));
        }
        return ids;
    });
    ASSERT_EQ(seeded.size(), 3u);
    for (const std::string& id : seeded) {
        proto::ProfileData profile =
            server->Game().state.Transaction([&](Database& db) { return Players::Profile(db, id); });
        EXPECT_FALSE(profile.playerinfo().name().empty());
        EXPECT_NE(profile.shipinfo().shipid(), 0) << id;
        EXPECT_GT(profile.shipinfo().lv(), 1) << id;
    }
    // Starting again on the same state must not seed a second time: the count stays at 3.
    Restart();
    EXPECT_EQ(server->Game().state.Transaction([](Database& db) {
        DatabaseStatement count = db.Prepare("SELECT COUNT(*) FROM accounts WHERE seeded = 1");
        // The count comes as a row, which must be stepped to before its column can be read.
        count.Step();
        return count.Int64(0);
    }),
              3);
}

} // namespace
} // namespace zorvan::testing_server
