// The present box and the missions over a real channel: what each lists, what receiving grants, and that nothing
// is granted twice.

#include "ServerFixture.h"
#include "platform/Database.h"
#include "protocol/player/mail.grpc.pb.h"
#include "protocol/player/quest.grpc.pb.h"
#include "server/base/Faults.h"
#include "server/base/ServerClock.h"
#include "server/game/GameContext.h"
#include "server/store/StateDatabase.h"

#include <functional>
#include <map>
#include <set>

namespace zorvan::testing_server {
namespace {

// Plays a player who lists and claims presents and missions over gRPC, and checks both the replies
// and the coins held afterwards. The helpers wrap one call each, and a claim without an id becomes
// the "receive all" call. The claim helpers share requestId, which a test sets before claiming and
// which stays in force until it is changed. Tests that need other master data edit its database
// while no server is running and then start one. Player state is changed directly through the
// running server's own database.
class PresentsAndMissions : public ServerTest {
protected:
    // Coins are item 1201. They are read from freshly fetched start data, so the figure is what
    // the server holds now and not what a claim's reply said. A player without an entry counts as
    // having 0.
    int32_t Coins(const Session& session) {
        // The map is copied here because the reply it belongs to is a temporary that is gone after
        // this statement.
        auto items = FetchStartData(session).reply.itemmap();
        return items.contains(1201) ? items.at(1201) : 0;
    }
    Answer<proto::MailResp> AllMail(const Session& session) {
        auto stub = proto::Mail::NewStub(channel);
        return Run<proto::MailResp>(&session, [&](grpc::ClientContext& context, proto::MailResp& reply) {
            return stub->AllMail(&context, proto::EmptyMessage(), &reply);
        });
    }
    // Without an id this calls OpenAllMail, otherwise OpenMail for that one present. Both answer
    // with the same reply type, so tests compare the two in the same way.
    Answer<proto::OpenMailResp> Open(const Session& session, std::optional<int32_t> id) {
        auto stub = proto::Mail::NewStub(channel);
        return Run<proto::OpenMailResp>(&session, [&](grpc::ClientContext& context, proto::OpenMailResp& reply) {
            // The header is added before the choice of call, so single and "all" claims both carry
            // it.
            if (!requestId.empty()) {
                context.AddMetadata("requestid", requestId);
            }
            if (!id) {
                return stub->OpenAllMail(&context, proto::EmptyMessage(), &reply);
            }
            proto::OpenMailReq request;
            request.set_id(*id);
            return stub->OpenMail(&context, request, &reply);
        });
    }
    // Maps mission id to progress. A failed call is reported here but does not stop the test,
    // which then goes on with whatever the reply holds. The copy into an ordered map lets tests
    // compare it with a literal.
    std::map<int32_t, int32_t> Progress(const Session& session) {
        auto stub = proto::Quest::NewStub(channel);
        auto answer = Run<proto::QuestList>(&session, [&](grpc::ClientContext& context, proto::QuestList& reply) {
            return stub->AllQuest(&context, proto::AllQuestReq(), &reply);
        });
        EXPECT_EQ(answer.code, 0);
        return {answer.reply.questprogress().begin(), answer.reply.questprogress().end()};
    }
    // Works as Open does: no id means CompleteAll, and requestId goes along with either call. A
    // refused single claim shows in the answer's code.
    Answer<proto::QuestCompleteResp> Complete(const Session& session, std::optional<int32_t> id) {
        auto stub = proto::Quest::NewStub(channel);
        return Run<proto::QuestCompleteResp>(&session,
                                             [&](grpc::ClientContext& context, proto::QuestCompleteResp& reply) {
                                                 if (!requestId.empty()) {
                                                     context.AddMetadata("requestid", requestId);
                                                 }
                                                 if (!id) {
                                                     return stub->CompleteAll(&context, proto::EmptyMessage(), &reply);
                                                 }
                                                 proto::QuestCompleteReq request;
                                                 request.set_questid(*id);
                                                 return stub->Complete(&context, request, &reply);
                                             });
    }
    // As sets, ids compare without regard to the order in which the server handled them, and a
    // repeated id counts once.
    static std::set<int32_t> Ids(const google::protobuf::RepeatedField<int32_t>& ids) {
        return {ids.begin(), ids.end()};
    }

    /// The claims' "requestid" header; none when empty.
    std::string requestId;
};

TEST_F(PresentsAndMissions, EachMailIsReceivedOnItsOwnAndOnlyOnce) {
    Session session = NewPlayer();
    int32_t coins = Coins(session);
    Answer<proto::MailResp> box = AllMail(session);
    ASSERT_EQ(box.code, 0);
    ASSERT_EQ(box.reply.mailinfo_size(), 6);
    for (const proto::MailInfo& mail : box.reply.mailinfo()) {
        EXPECT_GT(mail.expiretime(), mail.sendtime()) << mail.id();
        EXPECT_EQ(mail.receivetime(), 0) << mail.id();
    }
    EXPECT_EQ(AllMail(session).reply.mailinfo_size(), 6) << "a second fetch delivers nothing new";

    // This master data lacks most of the rewards: only mail 5 (coins alone) can be given. Mail 1 begins with coins
    // too, and must give none of them when its later rewards fail.
    Answer<proto::OpenMailResp> all = Open(session, std::nullopt);
    ASSERT_EQ(all.code, 0);
    EXPECT_EQ(Ids(all.reply.successids()), (std::set<int32_t>{5}));
    EXPECT_EQ(Ids(all.reply.failedids()), (std::set<int32_t>{1, 2, 3, 4, 6}));
    // One item entry for one present given: the failed presents must not show their rewards here
    // either.
    ASSERT_EQ(all.reply.mailitem_size(), 1);
    EXPECT_EQ(Coins(session), coins + 500);

    // Receiving a present again is not an error of the call: the code stays 0 and the id comes
    // back among the failed ones. An unknown id such as 99 is answered in the same way.
    Answer<proto::OpenMailResp> again = Open(session, 5);
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(Ids(again.reply.failedids()), (std::set<int32_t>{5})) << "a received mail is not received again";
    EXPECT_EQ(again.reply.mailitem_size(), 0);
    EXPECT_EQ(Ids(Open(session, 99).reply.failedids()), (std::set<int32_t>{99}));
    EXPECT_EQ(Coins(session), coins + 500);
}

TEST_F(PresentsAndMissions, ALoginBonusThePlayerCannotHoldWaitsInThePresentBox) {
    // A first-time table whose first day gives emblem 9901, of which a player holds one at most.
    server.reset();
    {
        // The inner block closes this connection before Start brings up the server that reads the
        // file.
        Database db((options.content / "ZorvanMasterData.db").string(), Database::Mode::Create);
        // Row 21 is the first day with one emblem 9901, and row 22 the second day with 30 coins.
        db.Execute(
            "INSERT INTO LoginBonus VALUES (21, 2, 2, 2, 9901, 1, '', '', 1), (22, 2, 2, 2, 1201, 30, '', '', 2)");
    }
    Start();
    Session session = NewPlayer();
    // The emblem is put in before the start data is first fetched, so the player is already at the
    // limit when the first day's bonus falls due.
    server->Game().state.Transaction([&](Database& db) {
        DatabaseStatement give = db.Prepare("INSERT INTO items (player_id, item_id, amount) VALUES (?, 9901, 1)");
        give.Bind(1, session.playerId);
        give.Step();
    });
    // Keeps the order of the reply, so the comparisons below check the order of the bonuses as
    // well as their ids.
    auto bonuses = [](const proto::InitData& data) {
        std::vector<int32_t> ids;
        for (const auto& entry : data.loginbonusmap()) {
            ids.push_back(entry.value());
        }
        return ids;
    };
    Answer<proto::InitData> first = FetchStartData(session);
    ASSERT_EQ(first.code, 0);
    EXPECT_EQ(bonuses(first.reply), std::vector<int32_t>{11}) << "the emblem was not received, so it is not named";
    EXPECT_EQ(first.reply.itemmap().at(9901), 1);
    // Points into box, which therefore has to stay alive as long as kept is used.
    const proto::MailInfo* kept = nullptr;
    Answer<proto::MailResp> box = AllMail(session);
    for (const proto::MailInfo& mail : box.reply.mailinfo()) {
        // The present's id is not known beforehand, so it is found by its content: exactly one
        // item, the emblem.
        if (mail.mailitem_size() == 1 && mail.mailitem(0).id() == 9901) {
            kept = &mail;
        }
    }
    ASSERT_NE(kept, nullptr) << "the day's emblem waits in the box";
    EXPECT_NE(kept->description().find("1日目のログインボーナス"), std::string::npos) << kept->description();
    EXPECT_EQ(kept->mailitem(0).num(), 1);
    EXPECT_GT(kept->expiretime(), kept->sendtime());
    const int32_t keptId = kept->id();

    // The day is done: the next login gives the second day, and the box holds the first until there is room.
    ServerClock& clock = server->Game().clock;
    // Moves the server's clock on by 86400 seconds, one day, on top of any offset it already has.
    clock.SetOffset(clock.Offset() + 86400);
    // The new login issues another session token, and the calls that follow must use that one.
    session.sessionToken = GameStart(session.playerId, session.token).reply.sessiontoken();
    // Bonus 21 does not come again: a day whose reward went to the box counts as given, so both
    // tables move on to their second day.
    EXPECT_EQ(bonuses(FetchStartData(session).reply), (std::vector<int32_t>{12, 22}));
    // A single present that would go over the limit is refused with an error code, unlike one
    // already received. The refusal must leave it in the box, since the same id is opened
    // successfully below.
    EXPECT_EQ(Open(session, keptId).code, 3002) << "still at the limit";
    server->Game().state.Transaction([&](Database& db) {
        DatabaseStatement spend = db.Prepare("DELETE FROM items WHERE player_id = ? AND item_id = 9901");
        spend.Bind(1, session.playerId);
        spend.Step();
    });
    EXPECT_EQ(Ids(Open(session, keptId).reply.successids()), (std::set<int32_t>{keptId}));
    EXPECT_EQ(FetchStartData(session).reply.itemmap().at(9901), 1);
}

TEST_F(PresentsAndMissions, CompleteMissionsPayOnceAndOthersAreRefused) {
    Session session = NewPlayer();
    int32_t coins = Coins(session);
    // Mission 2 is listed although it is unfinished, with its progress of 4, while a mission out
    // of its period is not listed at all.
    EXPECT_EQ(Progress(session), (std::map<int32_t, int32_t>{{1, 1}, {2, 4}, {3, 1}})) << "mission 4 is over";

    EXPECT_EQ(Complete(session, 2).code, 5001) << "four ships of 99";
    EXPECT_EQ(Complete(session, 4).code, 5001) << "out of its period";
    Answer<proto::QuestCompleteResp> one = Complete(session, 3);
    ASSERT_EQ(one.code, 0);
    EXPECT_EQ(Ids(one.reply.successids()), (std::set<int32_t>{3}));
    EXPECT_EQ(Complete(session, 3).code, 5001) << "a main mission is claimed once";

    // Mission 3 was claimed just above and mission 2 is unfinished, so only mission 1 is left to
    // pay, with its 100 coins.
    Answer<proto::QuestCompleteResp> all = Complete(session, std::nullopt);
    ASSERT_EQ(all.code, 0);
    EXPECT_EQ(Ids(all.reply.successids()), (std::set<int32_t>{1}));
    ASSERT_EQ(all.reply.items_size(), 1);
    EXPECT_EQ(all.reply.items(0).num(), 100);
    EXPECT_EQ(Progress(session), (std::map<int32_t, int32_t>{{2, 4}})) << "the daily one is back tomorrow";

    // With nothing to claim, CompleteAll succeeds with empty lists, where a single Complete would
    // answer 5001.
    Answer<proto::QuestCompleteResp> none = Complete(session, std::nullopt);
    EXPECT_EQ(none.code, 0);
    EXPECT_EQ(none.reply.successids_size(), 0);
    EXPECT_EQ(none.reply.items_size(), 0);
    // 50 from mission 3 and 100 from mission 1; the refused and empty claims added nothing.
    EXPECT_EQ(Coins(session), coins + 150);
}

TEST_F(PresentsAndMissions, ReceiveAllLeavesAMissionWhoseRewardCannotBeHeldAndPaysTheOthers) {
    // Mission 7, done from the start, gives emblem 9901, of which a player holds one at most.
    server.reset();
    {
        Database db((options.content / "ZorvanMasterData.db").string(), Database::Mode::ReadWrite);
        db.Execute("INSERT INTO Quest (Id, Type, ConditionType, Value, Param1, Award1Id, Award1Type, Award1Value, "
                   "StartTime, EndTime, IsAvailable) VALUES (7, 1, 6, 1, 0, 9901, 2, 1, '', '', 1)");
    }
    Start();
    Session session = NewPlayer();
    // Sets the number of emblems held, whatever it was before: 1 fills the player up to the limit,
    // 0 makes room again. It needs the running server, so it is used only after Start.
    auto emblems = [&](int32_t amount) {
        server->Game().state.Transaction([&](Database& db) {
            DatabaseStatement set =
                db.Prepare("INSERT OR REPLACE INTO items (player_id, item_id, amount) VALUES (?, 9901, ?)");
            set.Bind(1, session.playerId).Bind(2, int64_t{amount});
            set.Step();
        });
    };
    emblems(1);
    const int32_t coins = Coins(session);
    ASSERT_TRUE(Progress(session).contains(7));

    Answer<proto::QuestCompleteResp> all = Complete(session, std::nullopt);
    ASSERT_EQ(all.code, 0) << "one reward at its limit does not hold back the others";
    EXPECT_EQ(Ids(all.reply.successids()), (std::set<int32_t>{1, 3}));
    for (const proto::ItemEntity& item : all.reply.items()) {
        EXPECT_NE(item.id(), 9901) << "the emblem was not given, so it is not named";
    }
    // 100 from mission 1 and 50 from mission 3, paid although mission 7 failed in the same call.
    EXPECT_EQ(Coins(session), coins + 150);
    EXPECT_TRUE(Progress(session).contains(7)) << "the mission stays to be claimed";

    emblems(0);
    // Missions 1 and 3 are already claimed, so this second call pays mission 7 alone.
    Answer<proto::QuestCompleteResp> later = Complete(session, std::nullopt);
    ASSERT_EQ(later.code, 0);
    EXPECT_EQ(Ids(later.reply.successids()), (std::set<int32_t>{7}));
    EXPECT_EQ(FetchStartData(session).reply.itemmap().at(9901), 1);
}

/// Missions 5 and 6 follow mission 3 one after the other; both are done from the start.
class MissionChain : public PresentsAndMissions {
protected:
    // Takes the place of the base SetUp instead of calling it, so that the missions are added
    // between Configure and Start. The server then starts once, with the chain already in its
    // data.
    void SetUp() override {
        Configure();
        {
            Database db((options.content / "ZorvanMasterData.db").string(), Database::Mode::ReadWrite);
            // PreTask holds the id of the mission that must be claimed first: 3 for mission 5, and
            // 5 for mission 6. Rows that were there before get NULL in the new column and stay
            // open from the start.
            db.Execute(R"sql(
ALTER TABLE Quest ADD COLUMN PreTask INT;
INSERT INTO Quest (Id, Type, ConditionType, Value, Param1, Award1Id, Award1Type, Award1Value, StartTime, EndTime,
                   IsAvailable, PreTask)
VALUES (5, 1, 6, 1, 0, 1201, 2, 20, '', '', 1, 3), (6, 1, 6, 1, 0, 1201, 2, 30, '', '', 1, 5);
)sql");
        }
        Start();
    }
};

TEST_F(MissionChain, AMissionOpensOnlyOnceTheOneBeforeItIsClaimed) {
    Session session = NewPlayer();
    const int32_t coins = Coins(session);
    EXPECT_EQ(Progress(session).count(5), 0u) << "mission 3 is not claimed yet";
    // A mission that is done but not yet open gets the same code as an unfinished one.
    EXPECT_EQ(Complete(session, 5).code, 5001);
    EXPECT_EQ(Complete(session, 6).code, 5001);

    Answer<proto::QuestCompleteResp> all = Complete(session, std::nullopt);
    ASSERT_EQ(all.code, 0);
    EXPECT_EQ(Ids(all.reply.successids()), (std::set<int32_t>{1, 3})) << "nor does claiming 3 open 5 in the same go";
    // Mission 5 now shows its progress of 1, while 6 stays hidden behind it. One claim thus moves
    // the chain on by a single step.
    EXPECT_EQ(Progress(session), (std::map<int32_t, int32_t>{{2, 4}, {5, 1}}));
    EXPECT_EQ(Complete(session, 6).code, 5001) << "5 is open, not claimed";
    ASSERT_EQ(Complete(session, 5).code, 0);
    EXPECT_EQ(Ids(Complete(session, std::nullopt).reply.successids()), (std::set<int32_t>{6}));
    EXPECT_EQ(Coins(session), coins + 100 + 50 + 20 + 30);
}

TEST_F(PresentsAndMissions, AClaimWhoseAnswerWasLostIsAnsweredAgainUnderItsId) {
    // Each claim on a player of its own: mission 3 alone gives 50 coins, with mission 1 150; present 5 alone gives
    // 500, and it is the only present of the box that this master data can give.
    const struct {
        const char* call;
        const char* player;
        // Returns the reply as bytes, so that mission and present replies, which are different
        // types, can be compared by the same loop.
        std::function<std::string(const Session&)> claim;
        int32_t gives;
    } cases[] = {
        {"Quest.Complete", "一番提督", [&](const Session& s) { return Complete(s, 3).reply.SerializeAsString(); }, 50},
        {"Quest.CompleteAll", "二番提督",
         [&](const Session& s) { return Complete(s, std::nullopt).reply.SerializeAsString(); }, 150},
        {"Mail.OpenMail", "三番提督", [&](const Session& s) { return Open(s, 5).reply.SerializeAsString(); }, 500},
        {"Mail.OpenAllMail", "四番提督",
         [&](const Session& s) { return Open(s, std::nullopt).reply.SerializeAsString(); }, 500},
    };
    for (const auto& c : cases) {
        Session session = NewPlayer(c.player);
        // Read before the box is listed, so the sums below also show that listing pays nothing.
        const int32_t coins = Coins(session);
        ASSERT_EQ(AllMail(session).code, 0);
        // The id is the same for all three claims of a case and differs between cases, such as
        // "claim-Quest.Complete". Only the claim helpers send it.
        requestId = std::string("claim-") + c.call;
        // The fault is set for this one call by name. The claim is carried out, but its answer
        // does not arrive, so the first result is dropped.
        server->Game().faults.Set(c.call, Fault{Fault::Kind::Cut});
        c.claim(session);
        // Cleared before the claim is repeated, so that the repeats can be answered.
        server->Game().faults.Clear();
        // Checked before any repeat, which shows that the cut call itself paid: 50 coins for
        // Quest.Complete, for example, and still 50 after two more claims.
        EXPECT_EQ(Coins(session), coins + c.gives) << c.call << ": the claim was made";
        const std::string again = c.claim(session);
        EXPECT_EQ(c.claim(session), again) << c.call;
        // Two empty replies would also be equal, so the comparison above needs this check beside
        // it.
        EXPECT_NE(again, "") << c.call << ": the lost answer, not an empty one";
        EXPECT_EQ(Coins(session), coins + c.gives) << c.call << ": paid once";
    }
}

} // namespace
} // namespace zorvan::testing_server
