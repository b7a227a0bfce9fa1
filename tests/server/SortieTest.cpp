// A sortie against the game server: beginning a map, moving, battles and their reports, revives, leaving, the
// sortie's time limit, fleets and support ships; and the rules the server decides a sortie's numbers by.

#include "ServerFixture.h"
#include "core/Log.h"
#include "platform/Database.h"
#include "platform/Package.h"
#include "protocol/OrderedEntries.h"
#include "protocol/battle/battle.grpc.pb.h"
#include "protocol/player/deck.grpc.pb.h"
#include "protocol/player/friends.grpc.pb.h"
#include "protocol/player/mail.grpc.pb.h"
#include "protocol/player/quest.grpc.pb.h"
#include "server/base/ServerClock.h"
#include "server/content/MasterData.h"
#include "server/game/BattleKeys.h"
#include "server/game/SortieRules.h"
#include "server/store/StateDatabase.h"

#include <google/protobuf/util/message_differencer.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <mutex>
#include <set>

namespace zorvan::testing_server {
namespace {

// Point ids are the lane id times 100 plus a running number: 10001 is the first point of lane 100
// and 1010001 that of lane 10100. They must match the rows that AddCampaign writes.
constexpr int32_t Lane = 100;
constexpr int32_t Home = 10001, Red = 10002, Yellow = 10003, Boss = 10004, Supply = 10005;
constexpr int32_t NextLane = 101, HardLane = 10100, WeekdayLane = 300;
constexpr int32_t EndedLane = 102, UnavailableLane = 103;

/// A map of five points: the start leads to a battle (10 coins) and to a repair point, both to the boss (8 AP,
/// a destroyer among the starting members), the boss to a supply point. Two revives per sortie. Beside it, with a
/// start point each and no lane before them, a lane whose period ended long ago and a lane that is not available.
void AddCampaign(const std::filesystem::path& file) {
    // WriteMaster has already made this file. Mode Create opens it as it stands, which the ALTER
    // TABLE on Ship depends on.
    Database db(file.string(), Database::Mode::Create);
    // Chances are out of a thousand, so a drop at 1000 comes on each win and one at 0 on none. The
    // red point drops ship 1, which a new player already owns, and the boss drops ship 7, which
    // she does not, so both the duplicate and the new ship can be tested without luck. Lanes 101
    // and 10100 both depend on lane 100.
    db.Execute(R"sql(
ALTER TABLE Ship ADD COLUMN Cost INT;
UPDATE Ship SET Cost = 4;
INSERT INTO Item VALUES (1601, 1, 0), (4201, 1, 0);
CREATE TABLE Harbor (Id INTEGER PRIMARY KEY, Type INT);
INSERT INTO Harbor VALUES (1, 1), (101, 2), (3, 3);
CREATE TABLE Lane (Id INTEGER PRIMARY KEY, IsAvailable INT, HarborId INT, Dependency INT, StartTime TEXT,
                   EndTime TEXT, Rotation TEXT, HasReviveLimit INT, ReviveTimes INT, Type INT);
INSERT INTO Lane VALUES (100, 1, 1, 0, '', '', '', 1, 2, 1), (101, 1, 1, 100, '', '', '', 0, 0, 1),
                        (10100, 1, 101, 100, '', '', '', 1, 2, 2), (300, 1, 3, 0, '', '', '1,3,5', 0, 0, 3),
                        (102, 1, 1, 0, '2000/11/15 00:00:00', '2000/11/30 23:59:59', '', 1, 2, 1),
                        (103, 0, 1, 0, '', '', '', 1, 2, 1);
CREATE TABLE Point (Id INTEGER PRIMARY KEY, LaneId INT, Path TEXT, PointType INT, CostItemId INT, CostItemNum INT,
                    Condition INT, PlayExp INT, ShipExp INT, Coin INT, ShipDrop INT, EquipDrop INT, ItemDrop INT,
                    Level INT);
INSERT INTO Point VALUES
    (10001, 100, '10002,10003', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),
    (10002, 100, '10004', 3, 1201, 10, 0, 40, 150, 100, 2, 0, 0, 2),
    (10003, 100, '10004', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2),
    (10004, 100, '10005', 5, 1401, 8, 2, 120, 400, 300, 1, 1, 1, 3),
    (10005, 100, '', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3),
    (10101, 101, '10102', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4),
    (10102, 101, '', 5, 1401, 8, 0, 0, 0, 0, 0, 0, 0, 4),
    (1010001, 10100, '1010002', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10),
    (1010002, 10100, '', 3, 1401, 12, 0, 0, 0, 0, 0, 0, 0, 10),
    (30001, 300, '30002', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5),
    (30002, 300, '', 3, 1401, 4, 0, 0, 0, 0, 0, 0, 0, 5),
    (10201, 102, '', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),
    (10301, 103, '', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
CREATE TABLE Condition (Id INTEGER PRIMARY KEY, GroupId INT, PositionType INT, FilterType INT, FilterValue INT,
                        LimitType INT, LimitValue INT, Operator INT);
INSERT INTO Condition VALUES (1, 2, 1, 1, 1, 1, 1, 0);
CREATE TABLE ShipDrop (Id INTEGER PRIMARY KEY, DropId INT, ShipId INT, ChanceS INT, ChanceA INT, ChanceB INT);
INSERT INTO ShipDrop VALUES (1, 1, 7, 1000, 1000, 1000), (2, 2, 1, 1000, 1000, 1000);
CREATE TABLE EquipmentDrop (Id INTEGER PRIMARY KEY, DropId INT, EquipmentId INT, ChanceS INT, ChanceA INT,
                            ChanceB INT);
INSERT INTO EquipmentDrop VALUES (1, 1, 5001, 1000, 1000, 1000);
CREATE TABLE ItemDrop (Id INTEGER PRIMARY KEY, DropId INT, AwardBox INT, ItemType INT, ItemId INT, ChanceS INT,
                       NumS INT, ChanceA INT, NumA INT, ChanceB INT, NumB INT);
INSERT INTO ItemDrop VALUES (1, 1, 1, 2, 1601, 1000, 3, 1000, 2, 1000, 1), (2, 1, 1, 2, 4201, 0, 1, 0, 1, 0, 1);
CREATE TABLE ShipExp (Id INTEGER PRIMARY KEY, Level INT, Rarity INT, StartExp INT, EndExp INT);
INSERT INTO ShipExp VALUES (1, 1, 0, 0, 100), (2, 2, 0, 100, 300), (3, 3, 0, 300, 600), (4, 4, 0, 600, 1000),
                           (5, 5, 0, 1000, 1500);
)sql");
}

class Sortie : public ServerTest {
public:
    // The base class has started a server over the plain master rows. It is stopped, the campaign
    // is added and a new server started, so that the rows are there from its start. AddContent
    // runs after AddCampaign because derived fixtures change tables that the campaign creates.
    void SetUp() override {
        ServerTest::SetUp();
        server.reset();
        AddCampaign(options.content / "ZorvanMasterData.db");
        AddContent(options.content / "ZorvanMasterData.db");
        Start();
        session = NewPlayer();
    }
    /// More master rows of a fixture, written before the server starts.
    virtual void AddContent(const std::filesystem::path&) {}

    // Takes a pointer to a method of the Battle stub, so only the reply type has to be named by
    // the caller. Each call makes its own stub over the shared channel.
    template <typename Reply, typename Request, typename Method>
    Answer<Reply> Call(Method method, const Request& request) {
        return Run<Reply>(&session, [&](grpc::ClientContext& context, Reply& reply) {
            auto battle = proto::Battle::NewStub(channel);
            return ((*battle).*method)(&context, request, &reply);
        });
    }

    /// Begins a sortie with fleet 1, claiming the totals `figures` (scouting, anti-air, air supremacy); the
    /// fixture's ships have none.
    Answer<proto::MapInfoResp> Begin(int32_t mapId, int32_t stageId, const std::string& friendId = "",
                                     std::array<int32_t, 3> figures = {}) {
        // The fleet is the one saved as number 1, which a new player has without any call to save
        // it.
        proto::SetStarPointAndTeamReq request;
        request.set_deckid(1);
        request.set_mapid(mapId);
        request.set_stageid(stageId);
        request.set_friendid(friendId);
        request.set_radorval(figures[0]);
        request.set_aaval(figures[1]);
        request.set_airsupremacyval(figures[2]);
        return Call<proto::MapInfoResp>(&proto::Battle::Stub::SetStartPointAndTeam, request);
    }

    Answer<proto::MapInfoResp> Move(int32_t stageId, int32_t mapId = Lane) {
        proto::MoveToReq request;
        request.set_mapid(mapId);
        request.set_stageid(stageId);
        return Call<proto::MapInfoResp>(&proto::Battle::Stub::MoveToStage, request);
    }

    // The eight places are four starting members, the support ship's place at index 4 and three
    // reserves. A 0 is an empty place and -1 stands for the support ship. An attributes entry is
    // added for each place so that the two lists keep the same length.
    Answer<proto::BattleStartResp> Enter(int32_t stageId, std::vector<int32_t> deck = {1, 96, 165, 203, 0, 0, 0, 0},
                                         int32_t mapId = Lane) {
        proto::EnterBattleReq request;
        request.set_mapid(mapId);
        request.set_stageid(stageId);
        for (int32_t slot : deck) {
            request.add_shipdeck(slot);
            request.add_shipattributes();
        }
        return Call<proto::BattleStartResp>(&proto::Battle::Stub::EnterBattle, request);
    }

    // Builds the report as the client does: the record is serialized and then encrypted under the
    // key that Enter returned for this battle. A test can pass a wrong key or a foreign ship to
    // provoke a refusal.
    proto::BattleResultReq Result(const std::string& key, int32_t stageId, bool won, std::map<int32_t, int32_t> hp,
                                  int32_t homeHp = 100, int32_t mapId = Lane) {
        proto::BattleDetail detail;
        detail.set_stageid(stageId);
        detail.set_isclear(won);
        detail.set_homehp(homeHp);
        detail.set_time(90);
        for (auto [ship, value] : hp) {
            SetEntry(*detail.mutable_shiphpmap(), ship, value);
        }
        proto::BattleResultReq request;
        request.set_stageid(stageId);
        request.set_mapid(mapId);
        request.set_detail(BattleKeys::Encrypt(key, detail.SerializeAsString()));
        return request;
    }

    // Reports belong to the SpecialAuth service and not to Battle, so they cannot go through Call.
    Answer<proto::BattleFinishedResp> Report(const proto::BattleResultReq& request) {
        return Run<proto::BattleFinishedResp>(&session,
                                              [&](grpc::ClientContext& context, proto::BattleFinishedResp& reply) {
                                                  return Auth()->BattleFinished(&context, request, &reply);
                                              });
    }

    /// Fights at `stageId` and reports the result; the fleet comes out whole unless `hp` says otherwise.
    Answer<proto::BattleFinishedResp> Fight(int32_t stageId, bool won, std::map<int32_t, int32_t> hp = {},
                                            int32_t mapId = Lane) {
        // 1000000 is full hit points. An entry in `hp` replaces the default, and a ship it does
        // not name is reported at full strength, even if an earlier battle damaged her.
        std::map<int32_t, int32_t> all = {{1, 1000000}, {96, 1000000}, {165, 1000000}, {203, 1000000}};
        for (auto [ship, value] : hp) {
            all[ship] = value;
        }
        Answer<proto::BattleStartResp> entered = Enter(stageId, {1, 96, 165, 203, 0, 0, 0, 0}, mapId);
        EXPECT_EQ(entered.code, 0);
        return Report(Result(entered.reply.key(), stageId, won, all, 100, mapId));
    }

    // Asks the server anew each time, so charges and gains show at once. An item the player does
    // not hold counts as 0.
    int32_t Held(int32_t item) {
        auto items = FetchStartData(session).reply.itemmap();
        return items.contains(item) ? items.at(item) : 0;
    }

    Answer<proto::MapInfoResp> Leave(int32_t mapId = Lane) {
        proto::LeaveMapReq request;
        request.set_mapid(mapId);
        return Call<proto::MapInfoResp>(&proto::Battle::Stub::LeaveMap, request);
    }

    Session session;
};

// Returns -1 for a ship that is not listed, because 0 already means a sunk one.
int32_t HpOf(const proto::MapInfoResp& map, int32_t ship) {
    for (const proto::ShipStatus& status : map.status()) {
        if (status.shipid() == ship) {
            return status.hp();
        }
    }
    return -1;
}

TEST_F(Sortie, BeginsAtAStartPointAndMovesOnlyAlongThePaths) {
    EXPECT_EQ(Begin(Lane, Red).code, 2001) << "a battle point is no start point";
    EXPECT_EQ(Begin(NextLane, 10101).code, 2001) << "the lane is still locked";

    Answer<proto::MapInfoResp> begun = Begin(Lane, Home);
    ASSERT_EQ(begun.code, 0);
    const proto::MapInfoResp& map = begun.reply;
    EXPECT_EQ(map.currentstage(), Home);
    EXPECT_EQ(map.shipdeck_size(), 8);
    EXPECT_EQ(map.shipdeck(4), 0) << "without a support ship its place stays empty";
    EXPECT_EQ(map.status_size(), 4);
    EXPECT_EQ(HpOf(map, 96), 1000000);
    // The server stamped the start a moment before this reads its clock, hence the tolerance of
    // five seconds.
    EXPECT_NEAR(static_cast<double>(map.starttime()), static_cast<double>(server->Game().clock.Now()), 5);
    EXPECT_EQ(map.revivetimeleft(), 2);
    // Of the lane's five points only the red one and the boss are fought, so the start, the repair
    // and the supply point have no record.
    EXPECT_EQ(map.stageinfos_size(), 2) << "one record per battle point";
    EXPECT_TRUE(map.stageinfos().contains(Boss));
    EXPECT_EQ(std::vector<int32_t>(map.passedstageids().begin(), map.passedstageids().end()),
              std::vector<int32_t>{Home});
    // The same start again, as after an answer lost on the way, is answered as the first; any other is refused.
    Answer<proto::MapInfoResp> again = Begin(Lane, Home);
    ASSERT_EQ(again.code, 0) << "the same start asked for again";
    // An unchanged start time shows that the repeat was answered from the running sortie and did
    // not begin a new one.
    EXPECT_EQ(again.reply.starttime(), map.starttime());
    EXPECT_EQ(Begin(NextLane, 10101).code, 2001) << "one sortie at a time";

    // The start's path lists 10002 and 10003. The boss, 10004, is reached only from one of these.
    EXPECT_EQ(Move(Boss).code, 2001) << "not a neighbour of the start";
    // The red point is on the start's path and is still refused, so this is about the kind of
    // point and not about distance.
    EXPECT_EQ(Move(Red).code, 2001) << "a battle point is reached by its battle";
    EXPECT_EQ(Move(Yellow, NextLane).code, 2004) << "no sortie on that map";
    Answer<proto::MapInfoResp> moved = Move(Yellow);
    ASSERT_EQ(moved.code, 0);
    EXPECT_EQ(moved.reply.currentstage(), Yellow);
    // Start and repair point: the list grows with each move and keeps its first entry.
    EXPECT_EQ(moved.reply.passedstageids_size(), 2);
    EXPECT_EQ(Move(Home).code, 2001) << "paths lead one way";
    EXPECT_EQ(Begin(Lane, Home).code, 2001) << "once the fleet has moved, a start is a second sortie";
}

TEST_F(Sortie, LanesOutOfTheirPeriodOrNotAvailableAreRefusedAndNothingChanges) {
    // The whole start-up data is kept for comparison, so a refused start that changed anything
    // visible to the client would show, not just the map.
    Answer<proto::InitData> before = FetchStartData(session);
    ASSERT_EQ(before.code, 0);
    struct Case {
        int32_t lane, start, code;
        const char* why;
    };
    // The two refusals carry different codes: 2001 for a lane closed by its period and 3 for one
    // that the master data switches off.
    for (Case c : {Case{EndedLane, 10201, 2001, "the lane's period is over"},
                   Case{UnavailableLane, 10301, 3, "the lane is not available"}}) {
        EXPECT_EQ(Begin(c.lane, c.start).code, c.code) << c.why;
    }
    Answer<proto::InitData> after = FetchStartData(session);
    ASSERT_EQ(after.code, 0);
    // The server's time differs between the two fetches by nature, so it is levelled before the
    // messages are compared.
    after.reply.set_servertime(before.reply.servertime());
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(after.reply, before.reply))
        << "no map, fleet or item changed:\n"
        << after.reply.DebugString();
    // Only one sortie may run at a time, so a start that succeeds here proves that the refused
    // ones left none open.
    EXPECT_EQ(Begin(Lane, Home).code, 0) << "no sortie was left behind";
}

// The red point costs 10 coins. A quarter is 2.5, rounded down to 2 on entry, and a win takes the
// other 8. The test follows the balance from entry through a win, a repeated report and a loss.
TEST_F(Sortie, AQuarterOfTheCostOnEntryTheRestOnAWin) {
    ASSERT_EQ(Begin(Lane, Home).code, 0);
    int32_t coins = Held(1201);
    Answer<proto::BattleStartResp> entered = Enter(Red);
    ASSERT_EQ(entered.code, 0);
    EXPECT_EQ(entered.reply.key().size(), 16u);
    EXPECT_EQ(Held(1201), coins - 2);

    // One ship sunk with the base at 90 makes grade A: the base alone would reach S, which allows
    // no losses.
    proto::BattleResultReq request =
        Result(entered.reply.key(), Red, true, {{1, 1000000}, {96, 500000}, {165, 0}, {203, 1000000}}, 90);
    Answer<proto::BattleFinishedResp> won = Report(request);
    ASSERT_EQ(won.code, 0);
    // The rest of the cost, then the stage's coins and the duplicate ship as material.
    EXPECT_EQ(Held(1201), coins - 10 + 100);
    EXPECT_EQ(won.reply.battleevaluation(), SortieRules::A);
    EXPECT_EQ(won.reply.mapinfo().currentstage(), Red);
    EXPECT_EQ(HpOf(won.reply.mapinfo(), 96), 500000);
    EXPECT_EQ(HpOf(won.reply.mapinfo(), 165), 0);
    // The player owns ship 1 already, so the drop is listed as kind 5 with her id and carries the
    // material 4201 given in her place.
    bool duplicate = std::any_of(won.reply.items().begin(), won.reply.items().end(), [](const proto::ItemEntity& e) {
        return e.type() == 5 && e.id() == 1 && e.shipitemid() == 4201;
    });
    EXPECT_TRUE(duplicate);

    // The same report again, as after a lost answer: the same answer, nothing paid or given twice.
    Answer<proto::BattleFinishedResp> again = Report(request);
    ASSERT_EQ(again.code, 0);
    // The whole reply must be equal, drops included, so the server cannot have drawn them again
    // for the repeat.
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(again.reply, won.reply));
    EXPECT_EQ(Held(1201), coins - 10 + 100);

    // A loss costs the quarter only and leaves the fleet where it stood.
    Answer<proto::BattleStartResp> lost = Enter(Red);
    Answer<proto::BattleFinishedResp> loss = Report(Result(lost.reply.key(), Red, false, {{1, 0}, {96, 0}, {203, 0}}));
    ASSERT_EQ(loss.code, 0);
    EXPECT_EQ(loss.reply.items_size(), 0);
    EXPECT_EQ(loss.reply.battleevaluation(), 0);
    // The fleet already stood on the red point after its win. Its current battle point can be
    // fought again, and the loss leaves it there.
    EXPECT_EQ(loss.reply.mapinfo().currentstage(), Red) << "a sortie stays in progress after any battle";
    // The earlier win's -10 and +100 stand, and the lost battle adds only its entry charge of 2.
    EXPECT_EQ(Held(1201), coins - 10 + 100 - 2);
}

TEST_F(Sortie, CoinsThePlayerCannotHoldWaitInThePresentBox) {
    ASSERT_EQ(Begin(Lane, Home).code, 0);
    // Fills the purse directly in the database. The battle's cost frees 10 coins of room, too
    // little for the 100 that a win pays.
    server->Game().state.Transaction([&](Database& db) {
        DatabaseStatement full =
            db.Prepare("INSERT OR REPLACE INTO items (player_id, item_id, amount) VALUES (?, 1201, 999999)");
        full.Bind(1, session.playerId);
        full.Step();
    });
    Answer<proto::BattleFinishedResp> won = Fight(Red, true);
    ASSERT_EQ(won.code, 0);
    for (const proto::ItemEntity& item : won.reply.items()) {
        EXPECT_FALSE(item.type() == 2 && item.id() == 1201) << "the coins were not given, so they are not named";
    }
    // Only the cost is missing: the 100 coins go to the box as a whole and are not used in part to
    // fill the room of 10.
    EXPECT_EQ(Held(1201), 999999 - 10);

    auto mail = proto::Mail::NewStub(channel);
    Answer<proto::MailResp> box =
        Run<proto::MailResp>(&session, [&](grpc::ClientContext& context, proto::MailResp& reply) {
            return mail->AllMail(&context, proto::EmptyMessage(), &reply);
        });
    ASSERT_EQ(box.code, 0);
    // Counts the mails instead of looking for one, so a reward mailed twice would fail as well. A
    // mail counts when it holds exactly one entry of 100 coins and its words name the battle.
    int kept = 0;
    for (const proto::MailInfo& info : box.reply.mailinfo()) {
        // The day's login bonus, also coins, may wait beside them under its own words.
        kept += info.mailitem_size() == 1 && info.mailitem(0).id() == 1201 && info.mailitem(0).num() == 100 &&
                info.description().find("戦闘") != std::string::npos;
    }
    EXPECT_EQ(kept, 1) << "the battle's coins wait in the box";
}

TEST_F(Sortie, AnEntryRepeatedUnderItsRequestIdIsAnsweredWithItsKeyAndChargedOnce) {
    ASSERT_EQ(Begin(Lane, Home).code, 0);
    const int32_t coins = Held(1201);
    requestId = "enter-1";
    Answer<proto::BattleStartResp> entered = Enter(Red);
    ASSERT_EQ(entered.code, 0);
    // The repeat must return the first key. With a new one, a client that lost the first answer
    // and a server that kept the old battle would disagree about which key opens the report.
    Answer<proto::BattleStartResp> again = Enter(Red);
    ASSERT_EQ(again.code, 0) << "the same entry, retried";
    EXPECT_EQ(again.reply.key(), entered.reply.key());
    EXPECT_EQ(Held(1201), coins - 2);
    // An id belongs to the call it was first used for, so it is cleared before the report goes
    // out.
    requestId.clear();
    ASSERT_EQ(
        Report(Result(again.reply.key(), Red, true, {{1, 1000000}, {96, 1000000}, {165, 1000000}, {203, 1000000}}))
            .code,
        0)
        << "the key still opens the battle";
    requestId = "enter-2";
    ASSERT_EQ(Enter(Red).code, 0);
    // The finished battle cost 10 and paid 100; the entry under the new id then takes another 2.
    EXPECT_EQ(Held(1201), coins - 10 + 100 - 2) << "a new entry pays its quarter";
}

// Adds a daily, a weekly and a main mission that count battles, then moves the server's clock to
// see which counts start again.
TEST_F(Sortie, DailyAndWeeklyMissionsCountOnlyTheBattlesOfTheirOwnRound) {
    server.reset();
    {
        // The inner block closes the database before the server starts over the same file.
        Database db((options.content / "ZorvanMasterData.db").string(), Database::Mode::Create);
        db.Execute("INSERT INTO Quest VALUES (5, 3, 1, 1, 0, 1201, 2, 10, '', '', 1), "
                   "(6, 4, 1, 2, 0, 1201, 2, 10, '', '', 1), (7, 1, 1, 2, 0, 1201, 2, 10, '', '', 1)");
    }
    Start();
    session = NewPlayer();
    auto progress = [&] {
        auto answer = Run<proto::QuestList>(&session, [&](grpc::ClientContext& context, proto::QuestList& reply) {
            return proto::Quest::NewStub(channel)->AllQuest(&context, proto::AllQuestReq(), &reply);
        });
        EXPECT_EQ(answer.code, 0);
        // A mission without a progress entry reads as 0 through the map's operator[].
        std::map<int32_t, int32_t> all(answer.reply.questprogress().begin(), answer.reply.questprogress().end());
        return std::vector<int32_t>{all[5], all[6], all[7]};
    };
    ASSERT_EQ(Begin(Lane, Home).code, 0);
    EXPECT_EQ(progress(), (std::vector<int32_t>{0, 0, 0}));
    // Both battles are lost, so the missions count battles fought and not battles won. The daily
    // one asks for a single battle and still shows 2, so progress is not held at its goal.
    ASSERT_EQ(Fight(Red, false).code, 0);
    ASSERT_EQ(Fight(Red, false).code, 0);
    EXPECT_EQ(progress(), (std::vector<int32_t>{2, 2, 2})) << "daily, weekly and main: two battles today";

    ServerClock& clock = server->Game().clock;
    // Offsets are added to the current one, so the clock only goes forward. After one day the
    // weekly count is left unchecked, because that day may or may not have begun a new week.
    clock.SetOffset(clock.Offset() + 86400);
    EXPECT_EQ(progress()[0], 0) << "a new day: no battle yet";
    EXPECT_EQ(progress()[2], 2) << "a main mission counts them all";
    // Now eight days past the battles, which is beyond the end of their week whatever weekday the
    // test runs on.
    clock.SetOffset(clock.Offset() + 7 * 86400);
    EXPECT_EQ(progress(), (std::vector<int32_t>{0, 0, 2})) << "a new week";
}

TEST_F(Sortie, RefusesBattlesTheFleetCannotFight) {
    ASSERT_EQ(Begin(Lane, Home).code, 0);
    EXPECT_EQ(Enter(Boss).code, 2001) << "not reachable from the start";
    // Code 3 marks a request that makes no sense for the point or fleet, while 2001 above marks
    // one the sortie's present state does not allow.
    EXPECT_EQ(Enter(Yellow).code, 3) << "no battle there";
    EXPECT_EQ(Enter(Red, {1, 96, 165, 7, -1, 0, 0, 0}).code, 3) << "a ship that is not in the sortie";
    // The deck must hold every ship of the sortie, not only ships that belong to it. The next case
    // also claims a support ship, which this sortie began without.
    EXPECT_EQ(Enter(Red, {0, 0, 0, 0, 0, 1, 96, 165}).code, 3) << "the sortie holds 203 too";
    EXPECT_EQ(Enter(Red, {0, 0, 0, 0, -1, 1, 96, 203}).code, 3);
    // With no support ship along, one of the fleet's own may take that place.
    EXPECT_EQ(Enter(Red, {0, 0, 0, 0, 203, 1, 96, 165}).code, 0) << "the order may change";

    // Enters again with the battle above still unreported. The new entry is accepted, and the
    // reports below go under its key.
    Answer<proto::BattleStartResp> entered = Enter(Red);
    // Neither refused report closes the battle: the correct one after them is still accepted under
    // the same key.
    EXPECT_EQ(Report(Result(std::string(16, 'x'), Red, true, {{1, 1000000}})).code, 2003) << "another key";
    EXPECT_EQ(Report(Result(entered.reply.key(), Red, true, {{7, 1000000}})).code, 2003) << "not in the sortie";
    Answer<proto::BattleFinishedResp> lost =
        Report(Result(entered.reply.key(), Red, false, {{1, 0}, {96, 0}, {165, 0}, {203, 0}}));
    ASSERT_EQ(lost.code, 0);
    EXPECT_EQ(lost.reply.mapinfo().currentstage(), Home) << "a lost battle leaves the fleet where it stood";

    // Every starting member sunk: no battle, and a repair point mends only ships afloat.
    EXPECT_EQ(Enter(Red).code, 2001);
    // Sunk ships can still be moved to the repair point. It leaves them sunk, so the boss is then
    // refused for want of a ship afloat although it is a neighbour.
    ASSERT_EQ(Move(Yellow).code, 0);
    EXPECT_EQ(Enter(Boss).code, 2001);
}

TEST_F(Sortie, FirstBossWinClearsTheMapAndOpensTheLanesThatDependOnIt) {
    ASSERT_EQ(Begin(Lane, Home).code, 0);
    ASSERT_EQ(Move(Yellow).code, 0);
    // Ship 1 is the fleet's only destroyer. At index 5 she is a reserve, and the boss's condition
    // counts starting members only.
    EXPECT_EQ(Enter(Boss, {96, 165, 203, 0, 0, 1, 0, 0}).code, 2001) << "a destroyer must start";

    Answer<proto::BattleFinishedResp> won = Fight(Boss, true);
    ASSERT_EQ(won.code, 0);
    EXPECT_TRUE(won.reply.mapinfo().isclear());
    EXPECT_EQ(won.reply.battleevaluation(), SortieRules::S);
    // 180 experience passes the 100 at which level 2 starts and stays below its end at 300.
    EXPECT_EQ(won.reply.playerlv(), 2) << "120 x 1.5 experience";
    EXPECT_EQ(won.reply.playerexp(), 180);
    // Each ship's affection rises by the same 1, while experience depends on her place, so the
    // ships are kept by id for the checks below.
    std::map<int32_t, proto::ShipStatus> ships;
    for (const proto::ShipStatus& ship : won.reply.mapinfo().status()) {
        ships[ship.shipid()] = ship;
        EXPECT_EQ(ship.loveindex(), 1);
    }
    // Level 4 runs from 600 to 1000. The flagship's 900 falls inside it, and the 600 of ship 96
    // lies exactly on its start and already counts as level 4.
    EXPECT_EQ(ships[1].exp(), 900) << "the flagship: 400 x 1.5 x 1.5";
    EXPECT_EQ(ships[1].lv(), 4);
    EXPECT_EQ(ships[96].exp(), 600) << "400 x 1.5";
    EXPECT_EQ(ships[96].lv(), 4);
    // Kind and id are packed into one number, kind times 10000 plus id: the new ship is 5 and 7,
    // so 50007. This stays unambiguous while ids are below 10000.
    std::set<int32_t> kinds;
    for (const proto::ItemEntity& item : won.reply.items()) {
        kinds.insert(item.type() * 10000 + item.id());
    }
    EXPECT_TRUE(kinds.contains(50007)) << "the new ship";
    EXPECT_TRUE(kinds.contains(15001)) << "the equipment";
    EXPECT_TRUE(kinds.contains(21601)) << "the revive item";
    EXPECT_FALSE(kinds.contains(24201)) << "a row with no chance";

    // The second win must still show the map as cleared, though it is no longer the win that
    // cleared it.
    Answer<proto::BattleFinishedResp> second = Fight(Boss, true);
    ASSERT_EQ(second.code, 0);
    EXPECT_TRUE(second.reply.mapinfo().isclear());

    ASSERT_EQ(Move(Supply).code, 0);
    ASSERT_EQ(Leave().code, 0);
    // Both lanes were locked until lane 100 was cleared. Each is left again before the next
    // begins, because a second sortie would be refused.
    EXPECT_EQ(Begin(HardLane, 1010001).code, 0) << "the hard version opens with the normal clear";
    ASSERT_EQ(Leave(HardLane).code, 0);
    EXPECT_EQ(Begin(NextLane, 10101).code, 0);
    ASSERT_EQ(Leave(NextLane).code, 0);
    EXPECT_EQ(Begin(Lane, Supply).code, 0) << "a passed supply point serves as a start";
}

TEST_F(Sortie, RevivesBadlyDamagedShipsWhileRevivesAndItemsLast) {
    ASSERT_EQ(Begin(Lane, Home).code, 0);
    // The limit for a revive is a fifth of full hit points, 200000. Ship 1 at 199999 is just below
    // it and ship 96 at 200000 just not; ship 165 is sunk, which counts as well.
    ASSERT_EQ(Fight(Red, false, {{1, 199999}, {96, 200000}, {165, 0}}).code, 0);
    auto revive = [&](int32_t ship) {
        proto::ReviveShipReq request;
        request.set_mapid(Lane);
        request.set_shipid(ship);
        return Call<proto::ShipStatus>(&proto::Battle::Stub::ReviveShip, request);
    };
    EXPECT_EQ(revive(1).code, 3001) << "no revive item yet";
    server->Game().state.Transaction([&](Database& db) {
        db.Execute("INSERT INTO items (player_id, item_id, amount) VALUES ('" + session.playerId + "', 1601, 5)");
    });
    struct Case {
        int32_t ship;
        int code;
    };
    // The order matters: ship 1 is revived once and then refused, being whole again. Ship 7 is not
    // in the fleet, and -1 would name a support ship that this sortie does not have.
    for (Case c : std::vector<Case>{{96, 2001}, {7, 3}, {-1, 3}, {1, 0}, {165, 0}, {1, 2001}}) {
        Answer<proto::ShipStatus> answer = revive(c.ship);
        EXPECT_EQ(answer.code, c.code) << c.ship;
        if (c.code == 0) {
            EXPECT_EQ(answer.reply.hp(), 1000000);
            EXPECT_EQ(answer.reply.shipid(), c.ship);
        }
    }
    // Five items less the two accepted revives; the refused calls took none.
    EXPECT_EQ(Held(1601), 3);
    ASSERT_EQ(Fight(Red, false, {{203, 0}}).code, 0);
    // Three items are left, so it is the lane's limit that refuses her.
    EXPECT_EQ(revive(203).code, 2006) << "two revives per sortie on this lane";
    Answer<proto::MapInfoResp> left = Leave();
    ASSERT_EQ(left.code, 0);
    // A current point of 0 means that no sortie is under way on the map.
    EXPECT_EQ(left.reply.currentstage(), 0);
    EXPECT_EQ(HpOf(left.reply, 203), 1000000) << "leaving brings the ships home whole";
    EXPECT_EQ(Leave().code, 0) << "a repeated leave";
}

TEST_F(Sortie, AReviveRepeatedAfterItsAnswerWasLostIsAnsweredAgainAndSpendsOnce) {
    ASSERT_EQ(Begin(Lane, Home).code, 0);
    ASSERT_EQ(Fight(Red, false, {{1, 199999}, {96, 199999}, {165, 0}}).code, 0);
    server->Game().state.Transaction([&](Database& db) {
        db.Execute("INSERT INTO items (player_id, item_id, amount) VALUES ('" + session.playerId + "', 1601, 5)");
    });
    // Puts its request id on the context itself. The fixture's requestId must stay empty here, or
    // the header would be sent twice.
    auto revive = [&](int32_t ship, const std::string& id) {
        proto::ReviveShipReq request;
        request.set_mapid(Lane);
        request.set_shipid(ship);
        return Run<proto::ShipStatus>(&session, [&](grpc::ClientContext& context, proto::ShipStatus& reply) {
            context.AddMetadata("requestid", id);
            return proto::Battle::NewStub(channel)->ReviveShip(&context, request, &reply);
        });
    };
    for (int attempt = 0; attempt < 2; ++attempt) {
        Answer<proto::ShipStatus> answer = revive(1, "revive-1");
        EXPECT_EQ(answer.code, 0) << "attempt " << attempt;
        EXPECT_EQ(answer.reply.shipid(), 1);
        EXPECT_EQ(answer.reply.hp(), 1000000);
    }
    EXPECT_EQ(Held(1601), 4) << "one item for one revive";
    EXPECT_EQ(revive(165, "revive-2").code, 0);
    EXPECT_EQ(Held(1601), 3);
    // Ship 96 is damaged enough and items remain, so the code shows that the count stands at two
    // after three accepted answers.
    EXPECT_EQ(revive(96, "revive-3").code, 2006) << "the lane's two revives are spent, the repeat counting none";
}

TEST_F(Sortie, ASortieEndsFortyEightHoursAfterItsStart) {
    ASSERT_EQ(Begin(Lane, Home).code, 0);
    // Half a minute before the limit, which leaves room for the real time the test itself takes.
    server->Game().clock.SetOffset(48 * 3600 - 30);
    EXPECT_EQ(Move(Yellow).code, 0);
    server->Game().clock.SetOffset(48 * 3600 + 1);
    // The first call past the limit is told of the time-out and ends the sortie with it; the next
    // one finds no sortie any more and gets 2004.
    EXPECT_EQ(Enter(Boss).code, 2005);
    EXPECT_EQ(Move(Boss).code, 2004) << "the time-out ended the sortie";
    EXPECT_EQ(Begin(Lane, Home).code, 0);

    // Away while the time runs out: the next login says so once.
    server->Game().clock.SetOffset(2 * (48 * 3600 + 1));
    proto::InitData data = FetchStartData(session).reply;
    EXPECT_TRUE(data.battletimeout());
    for (const proto::MapInfoResp& map : data.mapinfo()) {
        EXPECT_EQ(map.currentstage(), 0);
    }
    // The login data tells of the time-out and forgets it in the same call, so a second fetch must
    // not repeat it.
    EXPECT_FALSE(FetchStartData(session).reply.battletimeout());
}

// Follows a player through the tutorial's phases: the step header moves her on, battles count only
// when won, and the two-day limit applies only from the tutorial's end. Each part builds on the
// clock offset and phase left by the one before.
TEST_F(Sortie, TheTutorialsSortieMovesOnByWinsAndOutlastsItsTime) {
    auto phase = [&] { return FetchStartData(session).reply.tutorialstep(); };
    SetTutorialPhase(session, 5);
    step = "6";
    // The player stands at phase 5, and a successful start that reports step 6 puts her there.
    Answer<proto::MapInfoResp> begun = Begin(Lane, Home);
    ASSERT_EQ(begun.code, 0);
    EXPECT_EQ(phase(), 6);
    EXPECT_EQ(begun.reply.starttime(), 0) << "a start of 0: no time limit";

    // The player is away longer than a sortie lasts: she comes back to the same map.
    server->Game().clock.SetOffset(3 * 48 * 3600);
    // Cleared so that the calls below do not report a step of their own.
    step.reset();
    proto::InitData data = FetchStartData(session).reply;
    EXPECT_FALSE(data.battletimeout());
    bool onMap = std::any_of(data.mapinfo().begin(), data.mapinfo().end(), [](const proto::MapInfoResp& map) {
        return map.mapid() == Lane && map.currentstage() == Home;
    });
    EXPECT_TRUE(onMap);
    for (const proto::MapInfoResp& map : data.mapinfo()) {
        EXPECT_EQ(map.starttime(), 0) << "map " << map.mapid();
    }

    // Lost battles report the step too; only a win reaches it, also when the report is repeated.
    Answer<proto::BattleStartResp> entered = Enter(Red);
    proto::BattleResultReq lost =
        Result(entered.reply.key(), Red, false, {{1, 0}, {96, 0}, {165, 1000000}, {203, 1000000}});
    step = "7";
    // Sent twice because a repeated report may be answered from a stored result; neither the first
    // nor the repeat may take the step.
    ASSERT_EQ(Report(lost).code, 0);
    ASSERT_EQ(Report(lost).code, 0);
    step.reset();
    EXPECT_EQ(phase(), 6);
    entered = Enter(Red);
    step = "7";
    ASSERT_EQ(Report(Result(entered.reply.key(), Red, true, {{165, 1000000}, {203, 1000000}})).code, 0)
        << "the two sunk in the lost battle are not in the next";
    EXPECT_EQ(phase(), 7);

    // Leaving the map moves the tutorial on only from the step after its last battle.
    step.reset();
    ASSERT_EQ(Leave().code, 0);
    EXPECT_EQ(phase(), 7);
    // At phase 8 a leave moves her to 9 without a step header. The sortie was already left above,
    // so a repeated leave does this too.
    SetTutorialPhase(session, 8);
    ASSERT_EQ(Leave().code, 0);
    EXPECT_EQ(phase(), 9);

    // The tutorial ends on the map of its second sortie, however long the player was away before: the sortie's
    // two days begin with the end.
    SetTutorialPhase(session, 14);
    step = "15";
    ASSERT_EQ(Begin(Lane, Home).code, 0);
    step.reset();
    server->Game().clock.SetOffset(4 * 48 * 3600);
    auto clear = [&] {
        return Run<proto::EmptyMessage>(&session,
                                        [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
                                            return Profile()->ClearTutorial(&context, proto::EmptyMessage(), &reply);
                                        })
            .code;
    };
    ASSERT_EQ(clear(), 0);
    // The sortie's start is expected to become this moment, although the sortie was begun at an
    // earlier clock offset.
    const int64_t cleared = server->Game().clock.Now();
    // One minute short of two days after the clearing. Had the second clear moved the start again,
    // the comparison with `cleared` below would fail.
    server->Game().clock.SetOffset(5 * 48 * 3600 - 60);
    ASSERT_EQ(clear(), 0) << "again, which leaves the sortie's time as it was";
    data = FetchStartData(session).reply;
    EXPECT_FALSE(data.battletimeout());
    auto second = std::find_if(data.mapinfo().begin(), data.mapinfo().end(),
                               [](const proto::MapInfoResp& map) { return map.mapid() == Lane; });
    ASSERT_NE(second, data.mapinfo().end());
    EXPECT_EQ(second->currentstage(), Home);
    EXPECT_NEAR(static_cast<double>(second->starttime()), static_cast<double>(cleared), 5);
    EXPECT_EQ(Enter(Red).code, 0) << "the sortie goes on";
    // One minute past the two days from the first clear, so the sortie times out now although a
    // clear came only two minutes earlier.
    server->Game().clock.SetOffset(5 * 48 * 3600 + 60);
    EXPECT_TRUE(FetchStartData(session).reply.battletimeout());

    // Once the tutorial is over, sorties run out of time again.
    server->Game().clock.SetOffset(0);
    // Phase 16 counts as over even though the helper leaves the clear flag at 0, so this sortie
    // starts with an ordinary time limit.
    SetTutorialPhase(session, 16);
    ASSERT_EQ(Begin(Lane, Home).code, 0);
    server->Game().clock.SetOffset(5 * 48 * 3600);
    EXPECT_TRUE(FetchStartData(session).reply.battletimeout());
}

TEST_F(Sortie, TheSortieSurvivesARestart) {
    ASSERT_EQ(Begin(Lane, Home).code, 0);
    ASSERT_EQ(Fight(Red, true, {{96, 400000}}).code, 0);
    Restart();
    proto::InitData data = FetchStartData(session).reply;
    const proto::MapInfoResp* map = nullptr;
    // Keeps a pointer into `data`, which must live as long as `map` is used.
    for (const proto::MapInfoResp& candidate : data.mapinfo()) {
        map = candidate.mapid() == Lane ? &candidate : map;
    }
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->currentstage(), Red);
    EXPECT_EQ(HpOf(*map, 96), 400000);
    EXPECT_EQ(map->shipdeck_size(), 8);
    // The stored position is in force again after the restart: the boss is next on the path and
    // only the way of reaching it is wrong.
    EXPECT_EQ(Move(Boss).code, 2001) << "a battle point; the fleet goes on by fighting there";
    EXPECT_EQ(Fight(Boss, true).code, 0);
}

TEST_F(Sortie, WeekdayLanesOpenOnTheirDaysInJapanTime) {
    // Move the clock to the coming Monday, noon in Japan.
    int64_t now = server->Game().clock.Now();
    int64_t japan = now + 9 * 3600;
    // Japan's midnight plus twelve hours, plus the days to Monday: on a Wednesday, 3, that is (8 -
    // 3) % 7 = 5 days, and on a Monday 0. Noon keeps the test half a day away from either
    // midnight. On a Monday afternoon the offset comes out negative.
    int64_t monday = japan - japan % 86400 + 12 * 3600 + int64_t{(8 - SortieRules::Weekday(now)) % 7} * 86400;
    server->Game().clock.SetOffset(monday - japan);
    ASSERT_EQ(SortieRules::Weekday(server->Game().clock.Now()), 1);
    EXPECT_EQ(Begin(WeekdayLane, 30001).code, 0);
    ASSERT_EQ(Leave(WeekdayLane).code, 0);
    // The lane's rotation is 1,3,5. Tuesday and Sunday, one and six days after Monday, are both
    // outside it.
    server->Game().clock.SetOffset(monday - japan + 86400);
    EXPECT_EQ(Begin(WeekdayLane, 30001).code, 2001) << "Tuesday";
    server->Game().clock.SetOffset(monday - japan + 6 * 86400);
    EXPECT_EQ(Begin(WeekdayLane, 30001).code, 2001) << "Sunday";
}

TEST_F(Sortie, SupportShipsComeFromFriendsAndSeededPlayersWithTheirEquipment) {
    auto friends = proto::Friends::NewStub(channel);
    Answer<proto::FriendsListResp> candidates =
        Run<proto::FriendsListResp>(&session, [&](grpc::ClientContext& context, proto::FriendsListResp& reply) {
            proto::UpdateFriendReq request;
            // An id that is no friend's is passed over without an error, and the list is filled
            // from the seeded players.
            request.add_friendids("not-a-friend");
            return friends->UpdateFriendList(&context, request, &reply);
        });
    ASSERT_EQ(candidates.code, 0);
    ASSERT_EQ(candidates.reply.ships_size(), 3) << "the three seeded players";
    const proto::FriendShip* lender = nullptr;
    for (const proto::FriendShip& entry : candidates.reply.ships()) {
        EXPECT_NE(entry.friendid(), session.playerId);
        EXPECT_NE(entry.playerprofile().shipinfo().shipid(), 0);
        if (entry.playerprofile().equipments_size() > 0) {
            // Points into `candidates`, which therefore has to outlive it. Any candidate wearing
            // equipment will do, so that the borrowed pieces can be compared below.
            lender = &entry;
        }
    }
    ASSERT_NE(lender, nullptr) << "ship 1 wears equipment 5001";

    EXPECT_EQ(Begin(Lane, Home, session.playerId).code, 3) << "one's own ship is no support";
    // No event runs in this fixture, so the name of an event's ship is unknown and refused as an
    // invalid request.
    EXPECT_EQ(Begin(Lane, Home, "Event1-10").code, 3);
    Answer<proto::MapInfoResp> begun = Begin(Lane, Home, lender->friendid());
    ASSERT_EQ(begun.code, 0);
    // Index 4 of the deck now holds -1, where a sortie without support has 0. The ship herself
    // comes separately in friendstatus, with her equipment and owner.
    EXPECT_EQ(begun.reply.shipdeck(4), -1);
    EXPECT_EQ(begun.reply.friendstatus().shipid(), lender->playerprofile().shipinfo().shipid());
    EXPECT_EQ(begun.reply.friendequipments_size(), lender->playerprofile().equipments_size());
    EXPECT_EQ(begun.reply.supportpid(), lender->friendid());
    EXPECT_EQ(begun.reply.supportname(), lender->name());

    auto request = [&](const std::string& id) {
        return Run<proto::EmptyMessage>(&session, [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
            proto::FriendReq req;
            req.set_friendid(id);
            return friends->RequestFriend(&context, req, &reply);
        });
    };
    EXPECT_EQ(request(lender->friendid()).code, 0);
    // Asking the same player twice, asking for an unknown player and asking for oneself each have
    // their own code.
    EXPECT_EQ(request(lender->friendid()).code, 7002);
    EXPECT_EQ(request("123").code, 7007);
    EXPECT_EQ(request(session.playerId).code, 3);
    Answer<proto::FriendsListResp> list =
        Run<proto::FriendsListResp>(&session, [&](grpc::ClientContext& context, proto::FriendsListResp& reply) {
            return friends->FriendList(&context, proto::EmptyMessage(), &reply);
        });
    EXPECT_EQ(list.code, 0);
    EXPECT_EQ(list.reply.ships_size(), 0) << "a request is no friendship yet";
}

TEST_F(Sortie, ASortieBorrowsOnlyFromTheSupportListTheServerLastOffered) {
    auto friends = proto::Friends::NewStub(channel);
    // `from` makes the call and `to` is the player it names. A friendship takes two calls with the
    // sides exchanged: a request, then the other's acceptance.
    auto befriend = [&](const Session& from, const Session& to, bool accept) {
        proto::FriendReq request;
        request.set_friendid(to.playerId);
        return Run<proto::EmptyMessage>(&from,
                                        [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
                                            return accept ? friends->AcceptFriend(&context, request, &reply)
                                                          : friends->RequestFriend(&context, request, &reply);
                                        })
            .code;
    };
    // Asking for the list also changes the server: the candidates returned here become the ones a
    // sortie may borrow from, in place of those of the call before.
    auto offered = [&](std::vector<std::string> friendIds) {
        std::set<std::string> ids;
        Answer<proto::FriendsListResp> list =
            Run<proto::FriendsListResp>(&session, [&](grpc::ClientContext& context, proto::FriendsListResp& reply) {
                proto::UpdateFriendReq request;
                for (const std::string& id : friendIds) {
                    request.add_friendids(id);
                }
                return friends->UpdateFriendList(&context, request, &reply);
            });
        EXPECT_EQ(list.code, 0);
        for (const proto::FriendShip& entry : list.reply.ships()) {
            ids.insert(entry.friendid());
        }
        return ids;
    };
    Session comrade = NewPlayer("戦友");
    ASSERT_EQ(befriend(session, comrade, false), 0);
    ASSERT_EQ(befriend(comrade, session, true), 0);
    ASSERT_TRUE(offered({comrade.playerId}).contains(comrade.playerId));

    // Someone who lends a ship but came after the list, and a friend whom the newest list leaves out.
    Session latecomer = NewPlayer("後から来た人");
    // She lends a ship and would be a valid candidate, but she joined after the last list was
    // drawn up.
    EXPECT_EQ(Begin(Lane, Home, latecomer.playerId).code, 3) << "not in the list the player saw";
    // A list requested without any friend ids leaves the comrade out, although the friendship
    // still stands, and has the latecomer in it.
    std::set<std::string> newest = offered({});
    ASSERT_FALSE(newest.contains(comrade.playerId));
    ASSERT_TRUE(newest.contains(latecomer.playerId));
    EXPECT_EQ(Begin(Lane, Home, comrade.playerId).code, 3) << "only in an older list";

    // The list the client still shows is the one the server keeps, over a restart too.
    Restart();
    // The refused starts above left no sortie behind, and the list from before the restart still
    // decides.
    Answer<proto::MapInfoResp> begun = Begin(Lane, Home, latecomer.playerId);
    ASSERT_EQ(begun.code, 0);
    EXPECT_EQ(begun.reply.supportpid(), latecomer.playerId);
}

/// Ships with figures: each scouts 5 and has anti-air from 10 at level 1 to 110 at level 100, a quarter of the
/// way at level 1; ship 96 has an air supremacy of 40; the piece 5001 that ship 1 wears scouts 4 (14 at level 10)
/// and adds 3 anti-air.
class FiguredSortie : public Sortie {
public:
    void AddContent(const std::filesystem::path& file) override {
        Database db(file.string(), Database::Mode::Create);
        db.Execute(R"sql(
ALTER TABLE Ship ADD COLUMN MaxLevel INT; ALTER TABLE Ship ADD COLUMN GrowthLine INT;
ALTER TABLE Ship ADD COLUMN InitialAAPower INT; ALTER TABLE Ship ADD COLUMN MaxAAPower INT;
ALTER TABLE Ship ADD COLUMN AirSupremacy INT; ALTER TABLE Ship ADD COLUMN Scouting INT;
UPDATE Ship SET MaxLevel = 100, GrowthLine = 1, InitialAAPower = 10, MaxAAPower = 110, AirSupremacy = 0,
                Scouting = 5;
UPDATE Ship SET AirSupremacy = 40 WHERE Id = 96;
CREATE TABLE Growth (Id INTEGER PRIMARY KEY, Value INT);
INSERT INTO Growth VALUES (10001, 250000), (10100, 1000000);
ALTER TABLE Equipment ADD COLUMN GrowthType1 INT; ALTER TABLE Equipment ADD COLUMN Type1Min INT;
ALTER TABLE Equipment ADD COLUMN Type1Max INT; ALTER TABLE Equipment ADD COLUMN AddStatus1 INT;
ALTER TABLE Equipment ADD COLUMN AddStatusValue1 INT;
UPDATE Equipment SET GrowthType1 = 33, Type1Min = 4, Type1Max = 14, AddStatus1 = 31, AddStatusValue1 = 3;
)sql");
    }
};

TEST_F(FiguredSortie, TheStageValuesComeFromTheFleetTheServerHoldsNotFromTheCaller) {
    // Four ships at level 1: scouting 4 x 5 + 4, anti-air 4 x 35 + 3, air supremacy 40.
    const std::array<int32_t, 3> honest = {24, 143, 40};
    struct Case {
        std::array<int32_t, 3> claimed;
        const char* what;
    };
    // The sortie is not left between the cases: while the fleet has not moved, a repeated start is
    // answered, here with other claims each time. The result must be the same for all four.
    for (Case c : {Case{{100000, 143, 40}, "a huge scouting"}, Case{{24, 0, 4000}, "no anti-air, ten times the air"},
                   Case{{0, 0, 0}, "nothing at all"}, Case{honest, "the totals the client works out"}}) {
        Answer<proto::MapInfoResp> begun = Begin(Lane, Home, "", c.claimed);
        ASSERT_EQ(begun.code, 0) << c.what;
        // Red is a level-2 point: its enemy scouts 36, so the fleet's own 24 gives the first radar level.
        ASSERT_TRUE(begun.reply.stageinfos().contains(Red));
        EXPECT_EQ(begun.reply.stageinfos().at(Red).radarlv(), 1) << c.what;
        EXPECT_EQ(begun.reply.stageinfos().at(Red).hitincrease(), 4) << c.what;
    }
}

/// The battle point Red also drops item 4201 on half of its wins.
class ChancedSortie : public Sortie {
public:
    void AddContent(const std::filesystem::path& file) override {
        Database db(file.string(), Database::Mode::Create);
        // Red gets the item group that the boss has, in which row 2, item 4201, had no chance
        // before. 500 in a thousand is the same at each grade.
        db.Execute("UPDATE Point SET ItemDrop = 1 WHERE Id = 10002;"
                   "UPDATE ItemDrop SET ChanceS = 500, ChanceA = 500, ChanceB = 500 WHERE Id = 2;");
    }
};

TEST_F(ChancedSortie, TheBattleKeyTellsNothingOfTheDrops) {
    // What a client holding the key could work out: the drops drawn from the key alone.
    auto master = server->Game().master.Current();
    const MasterSnapshot::Point& point = master->points.at(Red);
    auto dropped = [](auto begin, auto end, auto is) { return std::any_of(begin, end, is); };
    ASSERT_EQ(Begin(Lane, Home).code, 0);
    // Counts the battles in which the draw from the key and the real drop agree, in either
    // direction. At even odds, agreement in all 24 by luck alone has a chance of 1 in 2 to the
    // 24th, about 1 in 17 million.
    int foretold = 0;
    constexpr int Battles = 24;
    for (int battle = 0; battle < Battles; ++battle) {
        Answer<proto::BattleStartResp> entered = Enter(Red);
        ASSERT_EQ(entered.code, 0);
        const std::string hex = BattleKeys::ToHex(entered.reply.key());
        // Seeds a generator with the key's hex digits and runs the server's own drop rule on it.
        // The grade must be the one the battle earns, which is why S is asserted below.
        std::seed_seq seed(hex.begin(), hex.end());
        std::mt19937_64 random(seed);
        std::vector<SortieRules::Drop> drawn = SortieRules::DrawDrops(*master, point, SortieRules::S, random);
        bool guessed = dropped(drawn.begin(), drawn.end(), [](const SortieRules::Drop& d) { return d.id == 4201; });
        Answer<proto::BattleFinishedResp> won = Report(
            Result(entered.reply.key(), Red, true, {{1, 1000000}, {96, 1000000}, {165, 1000000}, {203, 1000000}}));
        ASSERT_EQ(won.code, 0);
        ASSERT_EQ(won.reply.battleevaluation(), SortieRules::S);
        // Asks for kind 2. The duplicate of ship 1 also brings material 4201 on each win, but
        // under kind 5, and would otherwise make every battle look like a drop.
        bool got = dropped(won.reply.items().begin(), won.reply.items().end(),
                           [](const proto::ItemEntity& e) { return e.type() == 2 && e.id() == 4201; });
        foretold += guessed == got ? 1 : 0;
    }
    EXPECT_LT(foretold, Battles) << "every battle's drops were told by its key";
}

/// A running event (7) lends ship 1 at level 3 on the lanes of its harbor 5 (lane 500: a start and a battle); an
/// event long over (8) lent ship 96 at level 5 there.
class EventSortie : public Sortie {
public:
    static constexpr int32_t EventLane = 500, EventHome = 50001, EventRed = 50002;

    void AddContent(const std::filesystem::path& file) override {
        Database db(file.string(), Database::Mode::Create);
        // Both events lend on harbor 5, so only their periods tell them apart. The lane and both
        // its points are free of cost and conditions, which keeps a refusal down to the support
        // ship.
        db.Execute(R"sql(
INSERT INTO Harbor VALUES (5, 5);
INSERT INTO Lane VALUES (500, 1, 5, 0, '', '', '', 0, 0, 5);
INSERT INTO Point VALUES (50001, 500, '50002', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),
                         (50002, 500, '', 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
CREATE TABLE Event (Id INTEGER PRIMARY KEY, IsAvailable INT, EventId INT, EventType INT, StartTime TEXT,
                    EndTime TEXT);
INSERT INTO Event VALUES (1, 1, 7, 3, '2000/01/01 00:00:00', '2099/12/31 23:59:59'),
                         (2, 1, 8, 3, '2000/01/01 00:00:00', '2000/12/31 23:59:59');
CREATE TABLE EventSupport (Id INTEGER PRIMARY KEY, EventId INT, HarborId INT, ShipId INT, Level INT);
INSERT INTO EventSupport VALUES (1, 7, 5, 1, 3), (2, 8, 5, 96, 5);
)sql");
    }

    // Besides returning the candidates, this makes the server keep them as the list that a later
    // start may borrow from.
    Answer<proto::FriendsListResp> Candidates() {
        return Run<proto::FriendsListResp>(&session, [&](grpc::ClientContext& context, proto::FriendsListResp& reply) {
            return proto::Friends::NewStub(channel)->UpdateFriendList(&context, proto::UpdateFriendReq(), &reply);
        });
    }
};

TEST_F(EventSortie, TheRunningEventLendsItsSpecialSupportOnItsOwnLanesAlone) {
    EXPECT_EQ(Begin(EventLane, EventHome, "Event1-3").code, 3) << "before the support list offered it";
    Answer<proto::FriendsListResp> candidates = Candidates();
    ASSERT_EQ(candidates.code, 0);
    // Holds pointers into `candidates`, so the answer must stay in scope.
    std::vector<const proto::FriendShip*> special;
    for (const proto::FriendShip& entry : candidates.reply.ships()) {
        if (entry.specialfriend()) {
            special.push_back(&entry);
        }
    }
    ASSERT_EQ(special.size(), 1u) << "the ended event lends nothing";
    // The name is made of the ship id and the level: ship 1 at level 3.
    EXPECT_EQ(special[0]->friendid(), "Event1-3");
    EXPECT_EQ(special[0]->playerprofile().shipinfo().shipid(), 1);
    EXPECT_EQ(special[0]->playerprofile().shipinfo().lv(), 3);
    ASSERT_EQ(special[0]->playerprofile().equipments_size(), 1) << "its default equipment";
    EXPECT_EQ(special[0]->playerprofile().equipments(0).eid(), 5001);

    struct Case {
        int32_t lane, start;
        const char* id;
        const char* why;
    };
    // Each case differs from the accepted start in one respect: the lane, the level, the event
    // that lends, or trailing text after a valid name. The last one requires the whole name to
    // match.
    for (Case c : {Case{Lane, Home, "Event1-3", "another harbor's lane"},
                   Case{EventLane, EventHome, "Event1-4", "another level"},
                   Case{EventLane, EventHome, "Event96-5", "the ended event's"},
                   Case{EventLane, EventHome, "Event1-3x", "no such name"}}) {
        EXPECT_EQ(Begin(c.lane, c.start, c.id).code, 3) << c.why;
    }
    Answer<proto::MapInfoResp> begun = Begin(EventLane, EventHome, "Event1-3");
    ASSERT_EQ(begun.code, 0);
    EXPECT_EQ(begun.reply.supportpid(), "Event1-3");
    EXPECT_EQ(begun.reply.friendstatus().shipid(), 1);
    EXPECT_EQ(begun.reply.friendstatus().lv(), 3);
    EXPECT_EQ(begun.reply.friendstatus().hp(), SortieRules::FullHp);
    EXPECT_EQ(begun.reply.friendequipments_size(), 1);
    // The deck goes back to the server as it came, with -1 in the support ship's place. That entry
    // must be accepted as the lent ship.
    std::vector<int32_t> deck(begun.reply.shipdeck().begin(), begun.reply.shipdeck().end());
    ASSERT_NE(std::find(deck.begin(), deck.end(), -1), deck.end()) << "the support takes its slot";
    EXPECT_EQ(Enter(EventRed, deck, EventLane).code, 0) << "the battle has the lent ship";
}

// Runs saves that break one rule each, then raises a ship's cost to reach the limit, and last
// reads the fleets back to see that refused saves changed nothing.
TEST_F(Sortie, SavesOnlySortieFleetsOfOwnedShipsWithinTheCost) {
    auto save = [&](int32_t deckId, std::vector<int32_t> slots) {
        return Run<proto::EmptyMessage>(&session, [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
            proto::DeckInfo deck;
            deck.set_deckid(deckId);
            for (int32_t slot : slots) {
                deck.add_shipids(slot);
            }
            return proto::Deck::NewStub(channel)->SaveDeck(&context, deck, &reply);
        });
    };
    struct Case {
        int32_t deck;
        std::vector<int32_t> slots;
        int code;
    };
    // Only the first fleet is valid. The others have an unknown fleet number, seven places instead
    // of eight, a ship twice, a ship not owned, a number that is neither ship nor support, the
    // support twice and away from its place, the support alone, and the support with a reserve but
    // no starting member.
    for (const Case& c : std::vector<Case>{{2, {96, 1, 0, 0, -1, 0, 0, 0}, 0},
                                           {6, {96, 1, 0, 0, -1, 0, 0, 0}, 3},
                                           {2, {96, 1, 0, 0, -1, 0, 0}, 3},
                                           {2, {96, 96, 0, 0, -1, 0, 0, 0}, 3},
                                           {2, {96, 7, 0, 0, -1, 0, 0, 0}, 3},
                                           {2, {96, -2, 0, 0, -1, 0, 0, 0}, 3},
                                           {2, {-1, -1, 0, 0, 0, 0, 0, 0}, 3},
                                           {2, {0, 0, 0, 0, -1, 0, 0, 0}, 3},
                                           {2, {0, 0, 0, 0, -1, 0, 96, 0}, 3}}) {
        EXPECT_EQ(save(c.deck, c.slots).code, c.code) << c.deck << " " << c.slots.size();
    }
    // Three ships of cost 4 are within the 20 of level 1; a fourth of cost 9 is not.
    server.reset();
    {
        Database db((options.content / "ZorvanMasterData.db").string(), Database::Mode::Create);
        db.Execute("UPDATE Ship SET Cost = 9 WHERE Id = 203");
    }
    Start();
    // The costs are 4 + 4 + 4 = 12, within 20. The fourth ship makes it 21, one too many, and has
    // a code of its own. The session from before the restart is still accepted.
    EXPECT_EQ(save(3, {1, 96, 165, 0, -1, 0, 0, 0}).code, 0);
    EXPECT_EQ(save(3, {1, 96, 165, 203, -1, 0, 0, 0}).code, 8001);
    Answer<proto::AllDeckResp> decks =
        Run<proto::AllDeckResp>(&session, [&](grpc::ClientContext& context, proto::AllDeckResp& reply) {
            return proto::Deck::NewStub(channel)->AllDeck(&context, proto::EmptyMessage(), &reply);
        });
    ASSERT_EQ(decks.code, 0);
    ASSERT_GE(decks.reply.decks_size(), 3);
    // Fleet 2 is second in the list and still holds the valid save from the first case, untouched
    // by the refused ones after it.
    EXPECT_EQ(std::vector<int32_t>(decks.reply.decks(1).shipids().begin(), decks.reply.decks(1).shipids().end()),
              (std::vector<int32_t>{96, 1, 0, 0, -1, 0, 0, 0}));
}

// Round experience values make the factors in the tests readable: 225 from a base of 100 is a
// factor of 2.25.
MasterSnapshot::Point PointAt(int32_t level) {
    MasterSnapshot::Point point;
    point.id = 7;
    point.level = level;
    point.shipExp = 100;
    point.playerExp = 10;
    return point;
}

TEST(SortieRules, ScoutingAndAirFollowTheFleetsTotals) {
    struct Case {
        int32_t level, scouting, antiAir, air;
        int32_t radar, air_supremacy;
    };
    // The columns are level, scouting, anti-air and air, then the expected radar level and air
    // supremacy. In the fifth row anti-air brings the enemy's 40 down to 20, so the fleet's 30 is
    // half as much again and earns 75. In the last row 2000 anti-air leaves the enemy nothing to
    // set against it, for the full 100.
    for (Case c : std::vector<Case>{{1, 0, 0, 0, 0, 0},      // no aircraft against the enemy's
                                    {0, 0, 0, 0, 0, 50},     // nobody flies: even
                                    {1, 14, 0, 10, 1, 50},   // 28 against 28; 10 against 10
                                    {1, 100, 0, 30, 5, 75},  // scouting held at 5
                                    {3, 40, 400, 30, 1, 75}, // anti-air halves the enemy's 40
                                    {3, 40, 2000, 30, 1, 100}}) {
        proto::StageInfo info = SortieRules::StageValues(PointAt(c.level), c.scouting, c.antiAir, c.air, 1);
        EXPECT_EQ(info.radarlv(), c.radar) << c.level << " " << c.scouting;
        // Both bonuses follow from the radar level: at the top level of 5 they are 20 and 50.
        EXPECT_EQ(info.hitincrease(), c.radar * 4);
        EXPECT_EQ(info.buffbonuschance(), c.radar * 10);
        EXPECT_EQ(info.airsupremacy(), c.air_supremacy) << c.level << " " << c.air;
    }
    EXPECT_FALSE(SortieRules::StageValues(PointAt(40), 0, 0, 0, 5).buffbonus()) << "no chance, no surprise";
}

TEST(SortieRules, GradesExperienceAndConditions) {
    struct Grade {
        int32_t homeHp, ships, sunk;
        SortieRules::Grade grade;
    };
    // S needs a base of at least 80 and no ship sunk, A at least 40 and at most one sunk; anything
    // else is B. The rows stand on both sides of each limit, and a base below zero still gets a B.
    for (Grade g : std::vector<Grade>{{100, 4, 0, SortieRules::S},
                                      {80, 4, 0, SortieRules::S},
                                      {79, 4, 0, SortieRules::A},
                                      {100, 3, 1, SortieRules::A},
                                      {40, 4, 1, SortieRules::A},
                                      {39, 4, 0, SortieRules::B},
                                      {100, 4, 2, SortieRules::B},
                                      {-5, 4, 0, SortieRules::B}}) {
        EXPECT_EQ(SortieRules::GradeOf(g.homeHp, g.ships, g.sunk), g.grade) << g.homeHp << " " << g.sunk;
    }
    // The base of 100 is multiplied by 1.5 for S and by 1.5 for the flagship, giving 225. B leaves
    // it as it is, and the last argument halves it to 50.
    EXPECT_EQ(SortieRules::ShipExp(PointAt(1), SortieRules::S, true, false), 225);
    EXPECT_EQ(SortieRules::ShipExp(PointAt(1), SortieRules::B, false, true), 50);

    std::map<int32_t, int32_t> starts = {{1, 0}, {2, 100}, {3, 300}};
    int32_t level = 1, exp = 90;
    // 90 + 250 = 340 passes the starts of levels 2 and 3 in one step, so the rise is not limited
    // to a level at a time. The experience is a running total and is not reset by a new level.
    SortieRules::AddExp(starts, 600, level, exp, 250);
    EXPECT_EQ(level, 3);
    EXPECT_EQ(exp, 340);
    SortieRules::AddExp(starts, 600, level, exp, 1000);
    EXPECT_EQ(exp, 600) << "held at the top level's end";

    MasterSnapshot master;
    // The rows follow the Condition table from GroupId on. Group 5 has two rows and group 6 one.
    master.conditions = {{5, 1, 1, 1, 1, 2, 0}, {5, 0, 0, 0, 2, 10, 0}, {6, 2, 0, 0, 1, 0, 1}};
    std::vector<SortieRules::Member> fleet = {{1, 1, 12}, {2, 1, 3}, {3, 5, 8}};
    EXPECT_TRUE(SortieRules::MeetsConditions(master, 5, fleet)) << "two destroyers starting, one ship at 10";
    // Only the destroyer's place changes. The ship at level 12 still meets the second row, so one
    // failed row is enough to fail the group. The same move puts a ship in reserve, which group 6
    // forbids.
    fleet[1].slot = 6;
    EXPECT_FALSE(SortieRules::MeetsConditions(master, 5, fleet)) << "a destroyer in reserve does not count";
    EXPECT_FALSE(SortieRules::MeetsConditions(master, 6, fleet)) << "no reserves allowed";
    // A condition of 0 means that the point has none, so even an empty fleet meets it.
    EXPECT_TRUE(SortieRules::MeetsConditions(master, 0, {}));
}

TEST(SortieRules, WeekdaysAreCountedInJapanTime) {
    // 2026-12-28 (a Monday) 15:00 UTC is already Tuesday in Japan.
    int64_t mondayAfternoon = 1798470000;
    // Seven hours earlier it is 08:00 UTC and 17:00 in Japan, Monday in both. The later moment is
    // exactly midnight in Japan, so it also tests that a day begins with its first second.
    EXPECT_EQ(SortieRules::Weekday(mondayAfternoon - 3600 * 7), 1);
    EXPECT_EQ(SortieRules::Weekday(mondayAfternoon), 2);
    MasterSnapshot::Lane lane;
    lane.type = 3;
    // The entry that is no number is passed over, and the days around it still count.
    lane.rotation = "1,x,5";
    EXPECT_TRUE(SortieRules::LaneOpen(lane, mondayAfternoon - 3600 * 7));
    EXPECT_FALSE(SortieRules::LaneOpen(lane, mondayAfternoon));
    // A lane of the weekday kind with no days listed is not closed: it is open on the Tuesday that
    // the list above excluded.
    lane.rotation = "";
    EXPECT_TRUE(SortieRules::LaneOpen(lane, mondayAfternoon));
}

TEST(BattleKeys, RecordsOpenOnlyUnderTheirKey) {
    std::string key = BattleKeys::NewKey();
    ASSERT_EQ(key.size(), 16u);
    std::string sealed = BattleKeys::Encrypt(key, "the record");
    // The ten characters come out as sixteen bytes, and opening them has to give back the ten
    // without what filled them up.
    EXPECT_EQ(sealed.size(), 16u);
    EXPECT_EQ(BattleKeys::Decrypt(key, sealed), std::optional<std::string>("the record"));
    // Compared with the text and not with an empty result, because a wrong key may yield either
    // nothing or other bytes.
    EXPECT_NE(BattleKeys::Decrypt(BattleKeys::NewKey(), sealed), std::optional<std::string>("the record"));
    EXPECT_EQ(BattleKeys::FromHex(BattleKeys::ToHex(key)), key);
}

/// The campaign's red point and boss with their scenarios: at the red point two destroyers at 5 s (twice their
/// hit points) and a cruiser at 20 s that calls two more destroyers; at the boss a destroyer at 3 s and the
/// battleship boss at 30 s, whose second body is a battlecruiser.
class SortieRecords : public Sortie {
public:
    // Writes an enemy table and a content bundle after the server has started, so the tests need
    // the server to read both later than its start. The sortie begins last, when all of it is in
    // place.
    void SetUp() override {
        Sortie::SetUp();
        Database db((options.content / "ZorvanMasterData.db").string(), Database::Mode::Create);
        db.Execute(R"sql(
CREATE TABLE Enemy (Id INTEGER PRIMARY KEY, ShipType INT, Hp INT, Addon TEXT, ActiveSkill1 INT);
INSERT INTO Enemy VALUES (1, 1, 1000, '', 0), (2, 3, 2000, '', 7), (3, 5, 5000, 'Twin', 0), (4, 4, 3000, '', 0);
)sql");
        // The pieces refer to each other: the cruiser, enemy 2, has skill 7, which is the file
        // 7.xml and summons at most two of enemy 1, and the boss, enemy 3, names the addon in
        // twin.xml, whose second body is enemy 4.
        const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> packages = {
            {"battle/data/config_0a1b",
             {{"10002.xml", R"(<BattleConfig bossId="0" countDownTime="240" isWinAfterCountDown="false"><scenario>
                  <Command id="1" enemyId="1" startTime="5" HPRatio="2"/><Command id="2" enemyId="1" startTime="5" HPRatio="2"/>
                  <Command id="3" enemyId="2" startTime="20" HPRatio="1"/></scenario></BattleConfig>)"},
              {"10004.xml", R"(<BattleConfig bossId="2" countDownTime="300"><scenario>
                  <Command id="1" enemyId="1" startTime="3" HPRatio="1"/><Command id="2" enemyId="3" startTime="30" HPRatio="1"/>
                  </scenario></BattleConfig>)"}}},
            {"battle/data/skill/enemy_0c2d",
             {{"7.xml",
               R"(<SummonEnemy><option LimitSummonTotal="2"/><infoList><Entry DataId="1"/></infoList></SummonEnemy>)"}}},
            {"battle/data/addon_0e3f",
             {{"twin.xml", R"(<Boss1891><BodyChange HpRatio="0.5" EnemyId="4"/></Boss1891>)"}}},
        };
        std::string manifest = "<ParcelManifest>";
        std::string error;
        std::filesystem::create_directories(options.content / "Bundle/battle/data/skill");
        for (const auto& [name, entries] : packages) {
            // The last four characters of each package's name serve as its hash in the manifest,
            // 0a1b for the first, so names and manifest agree.
            manifest += fmt::format(R"(<Parcel name="{}" hash="{}"/>)", name, name.substr(name.size() - 4));
            PackageWriter package;
            for (const auto& [entry, text] : entries) {
                package.Add(entry, text);
            }
            // ASSERT leaves only the function it stands in, which is allowed here because SetUp
            // returns nothing.
            ASSERT_TRUE(package.Write(options.content / "Bundle" / name, error)) << error;
        }
        PackageWriter list;
        list.Add("parcelmanifest.manifest", manifest + "</ParcelManifest>");
        ASSERT_TRUE(list.Write(options.content / "Bundle/Parcels", error)) << error;
        ASSERT_EQ(Begin(Lane, Home).code, 0);
    }

    /// The record without any figure of the ship.
    static proto::BattleDetail Without(proto::BattleDetail detail, int32_t ship) {
        // The record comes in by value, so the caller's stays whole. Hit points and damage are
        // both searched, since an entry left in either would still name the ship. The kills are
        // keyed by enemy type and not touched.
        for (auto* list : {detail.mutable_shiphpmap(), detail.mutable_shipdamage()}) {
            auto kept =
                std::remove_if(list->begin(), list->end(), [&](const auto& entry) { return entry.key() == ship; });
            list->erase(kept, list->end());
        }
        return detail;
    }

    /// A record of the whole fleet dealing `damage` in all.
    static proto::BattleDetail Record(int32_t stage, bool won, int32_t time, std::map<int32_t, int32_t> sunk,
                                      int32_t damage) {
        proto::BattleDetail detail;
        detail.set_stageid(stage);
        detail.set_isclear(won);
        detail.set_time(time);
        detail.set_homehp(100);
        for (int32_t ship : {1, 96, 165, 203}) {
            SetEntry(*detail.mutable_shiphpmap(), ship, 1000000);
            // Ship 1 takes the remainder of the division so that the four shares add up to
            // `damage` exactly: 16001 becomes 4001 and three times 4000. The limit on total damage
            // is tested to the point.
            SetEntry(*detail.mutable_shipdamage(), ship, damage / 4 + (ship == 1 ? damage % 4 : 0));
        }
        for (auto [type, count] : sunk) {
            SetEntry(*detail.mutable_shipkilled(), type, count);
        }
        return detail;
    }

    // Hides the fixture's own Report and enters anew each time, because a record opens only under
    // its battle's key. This also shows that a refused record does not keep the fleet from
    // entering again.
    int Report(int32_t stage, const proto::BattleDetail& detail) {
        Answer<proto::BattleStartResp> entered = Enter(stage);
        EXPECT_EQ(entered.code, 0);
        proto::BattleResultReq request;
        request.set_stageid(stage);
        request.set_mapid(Lane);
        request.set_detail(BattleKeys::Encrypt(entered.reply.key(), detail.SerializeAsString()));
        return Sortie::Report(request).code;
    }
};

TEST_F(SortieRecords, RefusesRecordsThatNoBattleAtTheirStageComesTo) {
    // The server may log from threads of its own, so the list is guarded. Only warnings about
    // impossible records are kept, and these are counted at the end.
    std::mutex logged;
    std::vector<std::string> warnings;
    Log::SetSink([&](LogLevel level, std::string_view text) {
        std::lock_guard lock(logged);
        if (level == LogLevel::Warning && text.find("cannot be") != std::string_view::npos) {
            warnings.emplace_back(text);
        }
    });
    // The numbers are the ship types in the Enemy table, which is what a record's kills are keyed
    // by.
    constexpr int32_t DD = 1, CA = 3, BC = 4, BB = 5;
    auto record = [](bool won, int32_t time, std::map<int32_t, int32_t> sunk, int32_t damage) {
        return Record(Red, won, time, std::move(sunk), damage);
    };
    // The records from here on start from one that would pass and break a single rule each, so the
    // refusal can be put down to that rule.
    proto::BattleDetail bothFlags = record(true, 60, {{DD, 2}, {CA, 1}}, 8000);
    bothFlags.set_isretreat(true);
    proto::BattleDetail overfull = record(false, 60, {}, 0);
    SetEntry(*overfull.mutable_shiphpmap(), 96, 1000001);
    proto::BattleDetail baseHealed = record(false, 60, {}, 0);
    baseHealed.set_homehp(101);
    proto::BattleDetail stranger = record(false, 60, {}, 0);
    SetEntry(*stranger.mutable_shipdamage(), 7, 10);
    proto::BattleDetail missing = Without(record(false, 60, {}, 0), 165);
    // Four ships at 999999 make 3999996, the sum that the logged warning has to name.
    proto::BattleDetail forged = record(true, 1, {{DD, 2}, {CA, 1}}, 0);
    for (int32_t ship : {1, 96, 165, 203}) {
        SetEntry(*forged.mutable_shipdamage(), ship, 999999);
    }
    // The red point's enemies hold 2 x 2 x 1000 + 2000 + the cruiser's two destroyers' 2000 hit points; a win comes
    // at 6 s at the earliest: the destroyers at 5 s, the cruiser a second after they are gone.
    const struct {
        const char* what;
        proto::BattleDetail detail;
        int code;
    } cases[] = {
        {"a battle as it could be", record(true, 60, {{DD, 4}, {CA, 1}}, 8000), 0},
        {"twice the enemies' hit points, for their healing", record(true, 60, {{DD, 2}, {CA, 1}}, 16000), 0},
        {"a loss at the time limit", record(false, 241, {{DD, 1}}, 2000), 0},
        {"a forged record: a 1-second win with 999,999 damage per ship", forged, 2003},
        {"a win before the cruiser can come", record(true, 4, {{DD, 2}, {CA, 1}}, 8000), 2003},
        {"a win with the cruiser afloat", record(true, 60, {{DD, 2}}, 4000), 2003},
        {"more destroyers than the stage brings", record(false, 60, {{DD, 5}}, 5000), 2003},
        {"a battleship the stage does not have", record(false, 60, {{BB, 1}}, 5000), 2003},
        {"more damage than the enemies could take", record(true, 60, {{DD, 2}, {CA, 1}}, 16001), 2003},
        {"past the time limit", record(false, 242, {}, 0), 2003},
        {"won and quit", bothFlags, 2003},
        {"more than full hit points", overfull, 2003},
        {"a home base above its start", baseHealed, 2003},
        {"damage dealt by a ship that did not sail", stranger, 2003},
        {"a ship that sailed left out, keeping her hit points", missing, 2003},
    };
    // The accepted rows stand right beside the limits: 8000 hit points may be dealt twice, so
    // 16000 passes and 16001 does not, and with a limit of 240 seconds 241 passes and 242 does
    // not. A win with two destroyers and the cruiser sunk is enough, as the summoned pair need not
    // have come, while five destroyers exceed the four there can be.
    for (const auto& c : cases) {
        EXPECT_EQ(Report(Red, c.detail), c.code) << c.what;
    }
    // A ship sunk in one battle sails in none after it until she is revived: a record that brings her back afloat
    // is refused, and the fleet sails on without her.
    proto::BattleDetail sinking = record(false, 241, {{DD, 1}}, 2000);
    // The loss itself is accepted, which is what makes the sunk ship part of the stored sortie for
    // the records that follow.
    SetEntry(*sinking.mutable_shiphpmap(), 203, 0);
    EXPECT_EQ(Report(Red, sinking), 0);
    EXPECT_EQ(Report(Red, record(false, 241, {{DD, 1}}, 2000)), 2003) << "the sunk ship back with full hit points";
    // Ship 203 is sunk by now, so the boss's records must not mention her, or they would be
    // refused for her and not for the rule under test.
    auto afloat = [](proto::BattleDetail detail) { return Without(std::move(detail), 203); };
    // The boss stage is won when the boss sinks, in either body, and the rest may stay afloat.
    EXPECT_EQ(Report(Boss, afloat(Record(Boss, true, 50, {{DD, 1}}, 1000))), 2003) << "the boss afloat";
    EXPECT_EQ(Report(Boss, afloat(Record(Boss, true, 2, {{BB, 1}}, 5000))), 2003) << "before the boss can come";
    EXPECT_EQ(Report(Boss, afloat(Record(Boss, true, 50, {{BC, 1}}, 8000))), 0) << "its second body sunk";
    // The sink refers to locals of this test, so it is taken away before they go out of scope.
    Log::SetSink({});

    std::lock_guard lock(logged);
    // Twelve refused rows of the table, the sunk ship's return and two records at the boss. The
    // forged record is the first row to be refused, so its warning is the first in the list.
    ASSERT_EQ(warnings.size(), 15u);
    EXPECT_NE(warnings[0].find("a win after 1 s"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("3999996 damage dealt"), std::string::npos) << "what the record said: " << warnings[0];
    EXPECT_NE(warnings[0].find(session.playerId), std::string::npos) << "who sent it: " << warnings[0];
}

/// The test control's steps for a sortie deep into the campaign: lanes cleared up the road, the fleet placed.
class SortieControl : public Sortie {
public:
    // The option has to be set before the server starts. Configure fills in other options and
    // leaves this one alone. The client is made last because the campaign's SetUp starts a second
    // server, and only that one's control port counts.
    void SetUp() override {
        options.testControl = true;
        Sortie::SetUp();
        control = std::make_unique<httplib::Client>("127.0.0.1", server->ControlPortNumber());
    }

    // Returns the HTTP status, or -1 when no answer came, so a lost connection does not look like
    // a refusal.
    int Post(const std::string& path) {
        httplib::Result result = control->Post(path.c_str());
        return result ? result->status : -1;
    }

    std::unique_ptr<httplib::Client> control;
};

TEST_F(SortieControl, ClearsALaneWithTheLanesBeforeItAndPlacesTheFleet) {
    EXPECT_EQ(Post("/cleared?player=" + session.playerId + "&lane=999"), 400);
    EXPECT_EQ(Post("/cleared?player=nobody&lane=101"), 400);
    // Lane 101 depends on lane 100. Clearing it must clear lane 100 as well, which the hard lane,
    // open only after lane 100, then shows.
    ASSERT_EQ(Post("/cleared?player=" + session.playerId + "&lane=101"), 200);
    EXPECT_EQ(Begin(HardLane, 1010001).code, 0) << "the lane before it is cleared too";
    ASSERT_EQ(Leave(HardLane).code, 0);

    ASSERT_EQ(Begin(Lane, Home).code, 0);
    EXPECT_EQ(Post("/sortie?player=" + session.playerId + "&stage=10102"), 400) << "a point of another lane";
    // Puts the fleet on a battle point without a battle, which an ordinary move refuses. The boss
    // is next on the path from there.
    ASSERT_EQ(Post("/sortie?player=" + session.playerId + "&stage=" + std::to_string(Red)), 200);
    Answer<proto::BattleFinishedResp> won = Fight(Boss, true);
    ASSERT_EQ(won.code, 0) << "the boss is a neighbour of the point the fleet was placed on";
    // The placed point counts as passed, as if the fleet had come there by itself.
    EXPECT_TRUE(std::find(won.reply.mapinfo().passedstageids().begin(), won.reply.mapinfo().passedstageids().end(),
                          Red) != won.reply.mapinfo().passedstageids().end());
}

TEST_F(SortieControl, GradesWonBattlesAsATestAsks) {
    EXPECT_EQ(Post("/grades?grade=C"), 400);
    ASSERT_EQ(Post("/grades?grade=B"), 200);
    ASSERT_EQ(Begin(Lane, Home).code, 0);
    // All four ships and the base are reported whole, so only the pinned grade can account for a
    // B.
    Answer<proto::BattleFinishedResp> pinned = Fight(Red, true);
    ASSERT_EQ(pinned.code, 0);
    EXPECT_EQ(pinned.reply.battleevaluation(), SortieRules::B) << "the whole fleet and base would make an S";
    // B pays the plain 40, where an S would pay 60.
    EXPECT_EQ(pinned.reply.playerexp(), 40) << "the stage's experience at B";
    // A call without a grade takes the pin away, and the next win is judged by its own record.
    ASSERT_EQ(Post("/grades"), 200);
    EXPECT_EQ(Fight(Boss, true).reply.battleevaluation(), SortieRules::S) << "graded by its record again";
}

TEST_F(SortieControl, AnswersTheLastReportedRecordAsTheClientSentIt) {
    EXPECT_EQ(Post("/record?player=" + session.playerId), 400) << "no battle reported yet";
    EXPECT_EQ(Post("/record?player=nobody"), 400);
    ASSERT_EQ(Begin(Lane, Home).code, 0);
    Answer<proto::BattleStartResp> entered = Enter(Red);
    ASSERT_EQ(entered.code, 0);
    proto::BattleDetail detail;
    detail.set_stageid(Red);
    detail.set_isclear(true);
    detail.set_time(61);
    // A base below zero is sent on purpose: the value must be stored and answered as it is, not
    // raised to 0.
    detail.set_homehp(-3);
    for (int32_t ship : {1, 96, 165, 203}) {
        // Each table gets values of its own, so one stored under another's name or left out would
        // show in the comparison.
        SetEntry(*detail.mutable_shiphpmap(), ship, ship == 96 ? 0 : 1000000);
        SetEntry(*detail.mutable_shipdamage(), ship, ship * 10);
        SetEntry(*detail.mutable_shipheal(), ship, ship == 203 ? 13 : 0);
        SetEntry(*detail.mutable_shipdamagetaken(), ship, ship + 1);
        SetEntry(*detail.mutable_shipskillmap(), ship, 2);
    }
    SetEntry(*detail.mutable_shipkilled(), 1, 2);
    SetEntry(*detail.mutable_shipkilled(), 5, 1);
    proto::BattleResultReq request;
    request.set_stageid(Red);
    request.set_mapid(Lane);
    request.set_detail(BattleKeys::Encrypt(entered.reply.key(), detail.SerializeAsString()));
    ASSERT_EQ(Report(request).code, 0);

    // Uses the client directly because Post returns only the status and the body is needed here.
    httplib::Result answer = control->Post(("/record?player=" + session.playerId).c_str());
    ASSERT_TRUE(answer && answer->status == 200);
    nlohmann::json record = nlohmann::json::parse(answer->body);
    EXPECT_EQ(record["stage"], Red);
    proto::BattleDetail stored;
    // The record comes back as hex of the decrypted message, so it can be parsed and compared
    // field by field with the one sent.
    ASSERT_TRUE(stored.ParseFromString(BattleKeys::FromHex(record["record"].get<std::string>())));
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(stored, detail));
    EXPECT_EQ(record["detail"]["HomeHp"], -3);
    EXPECT_EQ(record["detail"]["ShipKilled"],
              nlohmann::json::parse(R"([{"key": 1, "value": 2}, {"key": 5, "value": 1}])"))
        << "the tables in the order they were sent";

    // A report the server refuses leaves the last accepted record in place.
    proto::BattleResultReq forged = request;
    // Text that was never encrypted under a battle's key, sent for the same point. The stored hex
    // must be the same after its refusal.
    forged.set_detail("not a record");
    EXPECT_NE(Report(forged).code, 0);
    answer = control->Post(("/record?player=" + session.playerId).c_str());
    ASSERT_TRUE(answer && answer->status == 200);
    EXPECT_EQ(nlohmann::json::parse(answer->body)["record"], record["record"]);
}

} // namespace
} // namespace zorvan::testing_server
