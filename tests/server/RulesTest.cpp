// The small rules under the calls: Japan time, names, stamina recovery, credentials, the TLS identity and the
// state's schema across versions.

#include "ServerFixture.h"
#include "platform/Database.h"
#include "server/base/GameCalendar.h"
#include "server/base/Secrets.h"
#include "server/content/MasterData.h"
#include "server/game/BattleRecords.h"
#include "server/game/FleetFigures.h"
#include "server/game/Names.h"
#include "server/game/Stamina.h"
#include "server/game/TlsCertificate.h"
#include "server/store/StateDatabase.h"

namespace zorvan::testing_server {
namespace {

// A start without a time means midnight in Japan, and dashes and slashes are both read. The end
// second still counts: with an end of 00:00:10, April1InJapan + 10 is inside and + 11 is outside.
TEST(GameCalendar, ReadsPeriodsAsTheClientDoes) {
    // 2024-04-01 00:00 in Japan is 2024-03-31 15:00 UTC.
    constexpr int64_t April1InJapan = 1711929600 - 9 * 3600;
    const struct {
        const char* start;
        const char* end;
        int64_t now;
        bool inside;
    } cases[] = {
        {"2024-04-01", "2024/04/30 23:59:59", April1InJapan, true},
        {"2024-04-01", "2024/04/30 23:59:59", April1InJapan - 1, false},
        {"2024-04-01", "2024-04-01 00:00:10", April1InJapan + 10, true},
        {"2024-04-01", "2024-04-01 00:00:10", April1InJapan + 11, false},
        {"", "", 0, true},                    // equal texts: always
        {"nonsense", "2099-01-01", 0, true},  // an unreadable start sets no lower bound
        {"2000-01-01", "nonsense", 0, false}, // an unreadable end makes it never valid
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameCalendar::InPeriod(c.start, c.end, c.now), c.inside) << c.start << " " << c.end << " " << c.now;
    }
    // The day number changes at midnight in Japan, not in UTC: one second earlier is the previous
    // day, and 86399 seconds later is still the same one.
    EXPECT_EQ(GameCalendar::Day(April1InJapan) - GameCalendar::Day(April1InJapan - 1), 1);
    EXPECT_EQ(GameCalendar::Day(April1InJapan + 86399), GameCalendar::Day(April1InJapan));
}

TEST(FleetFigures, FollowTheShipModelsFormulas) {
    MasterSnapshot master;
    MasterSnapshot::Ship row;
    row.id = 1;
    row.maxLevel = 100;
    row.growthLine = 1;
    row.initialAntiAir = 100;
    row.maxAntiAir = 200;
    row.scouting = 30;
    row.airSupremacy = 12;
    master.ships[1] = row;
    // In these rows the key is 10000 plus the level and the value is the progress in millionths.
    // Level 50 reads 500000, so anti-air is 100 + (200 - 100) * 0.5 = 150.
    master.growth = {{10001, 0}, {10033, 333333}, {10050, 500000}, {10100, 1000000}};
    // Reinforcement nodes: anti-air 10 a level, twice, and scouting 5 a level.
    master.strengths[501] = {501, 10, 0, 4, 10};
    master.strengths[502] = {502, 10, 0, 4, 10};
    master.strengths[503] = {503, 10, 0, 22, 5};
    // A piece: anti-air from 0 to 10 and scouting from 10 to 0 over its levels, air supremacy 7 and anti-air 3.
    master.equipmentFigures[405] = {{{31, 0, 10}, {33, 10, 0}, {32, 7, 7}, {31, 3, 3}}};

    // Nodes are appended in the order given, and that order matters: the cases below expect
    // different totals depending on which node comes first.
    auto ship = [](int32_t level, int32_t love, std::vector<std::pair<int32_t, int32_t>> nodes = {}) {
        proto::ShipStatus status;
        status.set_shipid(1);
        status.set_lv(level);
        status.set_loveindex(love);
        for (auto [node, nodeLevel] : nodes) {
            proto::ShipStatus::AttrLevelEntry& entry = *status.add_attrlevel();
            entry.set_key(node);
            entry.set_value(nodeLevel);
        }
        return status;
    };
    auto piece = [](int32_t pos, int32_t level) {
        proto::EquipmentStatus status;
        status.set_eid(405);
        status.set_pos(pos);
        status.set_lv(level);
        return status;
    };
    // Each row changes one or two things against a level 1 ship with totals 30, 100 and 12. Love
    // raises anti-air alone, 100 to 108, and nodes are added afterwards: 108 + 3 * 10 = 138. With
    // two nodes for anti-air the first one counts, so 501 at level 3 gives 130 and 502 adds
    // nothing. A piece at level 3 adds 3 + 3 anti-air, making 108 + 6 = 114. Its falling scouting
    // adds 6 at level 3 and -1 at level 10, where even steps of one would give 7 and 0; hence 36
    // and 29.
    const struct {
        const char* what;
        proto::ShipStatus ship;
        std::vector<proto::EquipmentStatus> pieces;
        FleetFigures::Totals totals; // scouting, anti-air, air supremacy
    } cases[] = {
        {"level 50: half way", ship(50, 0), {}, {30, 150, 12}},
        {"333,333 millionths round down", ship(33, 0), {}, {30, 133, 12}},
        {"level 0 reads level 1", ship(0, 0), {}, {30, 100, 12}},
        {"past the top reads the top", ship(150, 0), {}, {30, 200, 12}},
        {"love 140 adds 8 percent, rounded up", ship(1, 140), {}, {30, 108, 12}},
        {"reinforcement after love", ship(1, 140, {{501, 3}, {503, 2}}), {}, {40, 138, 12}},
        {"only the first node of a figure counts", ship(1, 0, {{501, 3}, {502, 2}}), {}, {30, 130, 12}},
        {"a first node at level 0 ends the walk", ship(1, 0, {{502, 0}, {501, 3}}), {}, {30, 100, 12}},
        {"a piece at level 3; a falling figure rounds down", ship(1, 140), {piece(0, 3)}, {36, 114, 19}},
        {"a slot she lacks", ship(1, 0), {piece(5, 3), piece(-1, 3)}, {30, 100, 12}},
        {"the last piece listed for a slot", ship(1, 0), {piece(1, 3), piece(1, 10)}, {29, 113, 19}},
    };
    FleetFigures::Totals fleet;
    FleetFigures::Totals sum;
    for (const auto& c : cases) {
        FleetFigures::Totals totals = FleetFigures::OfShip(master, c.ship, c.pieces);
        EXPECT_EQ(totals.scouting, c.totals.scouting) << c.what;
        EXPECT_EQ(totals.antiAir, c.totals.antiAir) << c.what;
        EXPECT_EQ(totals.airSupremacy, c.totals.airSupremacy) << c.what;
        FleetFigures::Add(fleet, totals);
        FleetFigures::Add(sum, c.totals);
    }
    EXPECT_EQ(fleet, sum);
    // Ship 2 has no row in the master data. Its totals are all zero, and even the piece it carries
    // adds nothing.
    proto::ShipStatus unknown;
    unknown.set_shipid(2);
    EXPECT_EQ(FleetFigures::OfShip(master, unknown, {piece(0, 3)}), FleetFigures::Totals{});
}

TEST(Names, AcceptOnlyShortPrintableTexts) {
    EXPECT_TRUE(Names::IsPlayerName("提督"));
    EXPECT_TRUE(Names::IsPlayerName("Admiral 01"));
    // Sixteen characters pass and seventeen fail, which pins the limit from both sides.
    EXPECT_TRUE(Names::IsPlayerName(std::string(16, 'a')));
    EXPECT_FALSE(Names::IsPlayerName(std::string(17, 'a')));
    for (std::string bad :
         {std::string(), std::string(" "), std::string("\xe3\x80\x80"), std::string("a\nb"), std::string("a\x7f"),
          std::string("\xc0\xaf"), std::string("\xed\xa0\x80"), std::string("\xe3\x81"),
          // only characters that draw nothing, or one that turns the text around
          std::string("\u200b"), std::string("\u200d\u200d"), std::string("\ufeff"), std::string(" \u2060\u3000"),
          std::string("\u3164"), std::string("提督\u202e"), std::string("\u2067提督\u2069"), std::string("a\u202db")}) {
        EXPECT_FALSE(Names::IsPlayerName(bad)) << testing::PrintToString(bad);
        // Handover names are held to the same refusals as player names.
        EXPECT_FALSE(Names::IsHandoverName(bad)) << testing::PrintToString(bad);
    }
    EXPECT_TRUE(Names::IsPlayerName("提督\u200d一号")) << "an invisible character beside visible ones stays";
    // Passwords are stricter than names: a space or a Japanese letter, both fine in a player name,
    // is refused here.
    EXPECT_TRUE(Names::IsPassword("abcXYZ019"));
    EXPECT_FALSE(Names::IsPassword(""));
    EXPECT_FALSE(Names::IsPassword("pass word"));
    EXPECT_FALSE(Names::IsPassword("パス"));
    EXPECT_FALSE(Names::IsPassword(std::string(65, 'a')));
}

TEST(Secrets, KeepsOnlyHashesThatVerify) {
    std::string record = Secrets::HashPassword("Secret123");
    EXPECT_EQ(record.find("Secret123"), std::string::npos);
    EXPECT_TRUE(Secrets::VerifyPassword("Secret123", record));
    EXPECT_FALSE(Secrets::VerifyPassword("Secret124", record));
    // Hashing the same password twice gives different records, so a password can be checked only
    // with VerifyPassword and not by comparing records.
    EXPECT_NE(Secrets::HashPassword("Secret123"), record);
    // Damaged records must give a plain false instead of an exception: an empty one, one cut off
    // after the scheme, one with a count that is no number, and one of another scheme.
    for (const char* broken : {"", "pbkdf2-sha256$", "pbkdf2-sha256$x$ab$cd", "md5$1$a$b"}) {
        EXPECT_FALSE(Secrets::VerifyPassword("Secret123", broken)) << broken;
    }
    std::string digits = Secrets::RandomDigits(9);
    EXPECT_EQ(digits.size(), 9u);
    // A leading zero would be lost if the digits were ever read as a number, leaving fewer than
    // nine.
    EXPECT_NE(digits.front(), '0');
    EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
}

class StaminaTest : public testing::Test {
protected:
    // Opening the state on a new path creates its tables, so the rows can be inserted at once. The
    // player has level 2, which sets the maxima the tests rely on, and both recovery times start
    // at 1000.
    void SetUp() override {
        state = std::make_unique<StateDatabase>((folder.Path() / "state.db").string());
        WriteMaster(folder.Path() / "master.db");
        master = MasterData::Read((folder.Path() / "master.db").string());
        state->Transaction([&](Database& db) {
            db.Execute("INSERT INTO accounts (player_id, token_hash, created_at) VALUES ('p', '', 0)");
            db.Execute("INSERT INTO players (player_id, name, level, exp, ap_time, sp_time, secretary, support_ship, "
                       "tutorial_clear, tutorial_step, tutorial_screen, created_at) "
                       "VALUES ('p', 'p', 2, 0, 1000, 1000, 0, 0, 0, 0, 0, 0)");
        });
    }

    // With `store` false the recovered value is only computed and the row stays as it was, so a
    // test can read at several times from one starting point. With true the result is written
    // back.
    Stamina::Counter Read(int32_t item, int64_t now, bool store = false) {
        return state->Transaction([&](Database& db) { return Stamina::Read(db, master, "p", item, now, store); });
    }
    void Set(int32_t item, int32_t amount, int64_t now) {
        state->Transaction([&](Database& db) { Stamina::Set(db, master, "p", item, amount, now); });
    }

    // Declared first and so destroyed last, after the database that lives in it has been closed.
    TempFolder folder;
    std::unique_ptr<StateDatabase> state;
    MasterSnapshot master;
};

TEST_F(StaminaTest, RecoversOnePointEveryIntervalUpToTheMaximum) {
    // Level 2 has 110 AP and 55 SP at most.
    constexpr int64_t T = 1000;
    Set(Stamina::ApId, 100, T);
    // AP recovers one point every 240 seconds: 1000 seconds hold four whole intervals, hence 104.
    // The time moves by 4 * 240 = 960 and not by 1000, so the 40 seconds left over count towards
    // the next point.
    EXPECT_EQ(Read(Stamina::ApId, T + 1000).amount, 104);
    EXPECT_EQ(Read(Stamina::ApId, T + 1000).time, T + 960);
    // 41 whole intervals have passed, but the amount stops at 110. The time still advances by all
    // of them, 41 * 240 = 9840.
    EXPECT_EQ(Read(Stamina::ApId, T + 10000).amount, 110);
    EXPECT_EQ(Read(Stamina::ApId, T + 10000).time, T + 9840);
    EXPECT_EQ(Read(Stamina::ApId, T + 239).amount, 100);
    // A clock earlier than the stored time takes nothing away.
    EXPECT_EQ(Read(Stamina::ApId, T - 5000).amount, 100);
    // Writes 104 and T + 960 to the row. The read after it finds just 40 seconds since then, so
    // storing along the way must not shift the recovery.
    EXPECT_EQ(Read(Stamina::ApId, T + 1000, true).amount, 104);
    EXPECT_EQ(Read(Stamina::ApId, T + 1000).time, T + 960);
}

TEST_F(StaminaTest, SpendingMovesTheUpdateTimeAsTheClientDoes) {
    Set(Stamina::ApId, 110, 1000);
    // The rules for AP and SP differ. A fall of AP restarts the interval when it starts from the
    // maximum of 110, as here; the next fall, from 105, leaves the time at 2000.
    Set(Stamina::ApId, 105, 2000); // falls from the maximum: the interval starts now
    EXPECT_EQ(Read(Stamina::ApId, 2000).time, 2000);
    Set(Stamina::ApId, 100, 2100); // falls below the maximum again: the interval runs on
    EXPECT_EQ(Read(Stamina::ApId, 2100).time, 2000);
    Set(Stamina::SpId, 40, 1000);
    // SP was at 40 of 55, so it was not full, yet its interval restarts, unlike that of AP in the
    // same position.
    Set(Stamina::SpId, 38, 1100); // any fall of SP restarts its interval
    EXPECT_EQ(Read(Stamina::SpId, 1100).time, 1100);
    Set(Stamina::SpId, 45, 1200); // a gain keeps it
    EXPECT_EQ(Read(Stamina::SpId, 1200).time, 1100);
}

// Imitates an older state file by removing the later tables and setting the version number back,
// then opens it again to make the upgrade run.
TEST(StateDatabase, AStateOfTheLastVersionGainsTheBattleRecordsAndKeepsItsRows) {
    TempFolder folder;
    std::string path = (folder.Path() / "state.db").string();
    {
        // The inner block closes this database before the file is opened a second time; the
        // upgrade happens on opening.
        StateDatabase state(path);
        state.Transaction([](Database& db) {
            db.Execute("INSERT INTO accounts (player_id, token_hash, created_at) VALUES ('p', '', 0)");
            db.Execute("DROP TABLE battle_records");
            db.Execute("DROP TABLE mails");
            db.Execute("DROP TABLE quests_claimed");
            // SQLite stores this number in the file for the application's own use; without the
            // change the file would still carry the current version after its tables were dropped.
            db.Execute("PRAGMA user_version=2");
        });
    }
    StateDatabase state(path);
    state.Transaction([](Database& db) {
        DatabaseStatement accounts = db.Prepare("SELECT count(*) FROM accounts");
        // ASSERT_ macros return from the lambda and not from the test, and so need a lambda that
        // returns void.
        ASSERT_TRUE(accounts.Step());
        EXPECT_EQ(accounts.Int64(0), 1);
        // Works only if the table dropped above is back. The detail is a serialized message whose
        // last byte, 0x5D, is the 93 read back as its time.
        BattleRecords::Keep(db, "p", 12, "\x08\x5D");
        std::optional<BattleRecords::Record> record = BattleRecords::Last(db, "p");
        ASSERT_TRUE(record);
        EXPECT_EQ(record->stageId, 12);
        EXPECT_EQ(record->detail.time(), 93);
    });
}

// The identity is kept in the folder. Asking again with the same names must give the same root, as
// clients that installed it would otherwise stop trusting the server.
TEST(TlsCertificate, IsMadeOnceAndNamesItsHosts) {
    TempFolder folder;
    std::vector<std::string> names = {"localhost", "127.0.0.1"};
    TlsCertificate first = TlsCertificate::LoadOrCreate(folder.Path(), names);
    EXPECT_NE(first.rootPem.find("BEGIN CERTIFICATE"), std::string::npos);
    EXPECT_TRUE(TlsCertificate::Covers(first.chainPem, "localhost"));
    EXPECT_TRUE(TlsCertificate::Covers(first.chainPem, "127.0.0.1"));
    // Covers must refuse names that are not in the certificate, or it could not tell when a new
    // one is needed.
    EXPECT_FALSE(TlsCertificate::Covers(first.chainPem, "10.0.0.1"));
    EXPECT_FALSE(TlsCertificate::Covers(first.chainPem, "example.org"));
    EXPECT_EQ(TlsCertificate::LoadOrCreate(folder.Path(), names).rootPem, first.rootPem);
    // The private key must be closed to the group and to others; the mask picks out just those
    // permission bits, so the owner's bits do not matter here.
    auto permissions = std::filesystem::status(folder.Path() / "server.key").permissions();
    EXPECT_EQ(permissions & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
    // Another host name needs a certificate that names it.
    TlsCertificate wider = TlsCertificate::LoadOrCreate(folder.Path(), {"localhost", "10.0.0.1"});
    // The root is replaced along with the server's certificate, so a client that trusts the
    // earlier root has to install the new one after the host names change.
    EXPECT_NE(wider.rootPem, first.rootPem);
    EXPECT_TRUE(TlsCertificate::Covers(wider.chainPem, "10.0.0.1"));
}

} // namespace
} // namespace zorvan::testing_server
