// Friend requests and their answers, the candidate searches, stories and the support ship, over a real channel.

#include "ServerFixture.h"
#include "core/Log.h"
#include "platform/Database.h"
#include "protocol/player/friends.grpc.pb.h"
#include "protocol/player/ship.grpc.pb.h"
#include "server/content/MasterData.h"
#include "server/game/Grants.h"
#include "server/game/Inventory.h"
#include "server/game/Sorties.h"
#include "server/store/StateDatabase.h"

#include <mutex>
#include <set>

namespace zorvan::testing_server {
namespace {

// Runs the friend, story, message and support ship calls of several players against one server and
// checks the codes and what the lists, items and login data show afterwards. Friend sends the
// requests that name one player, List turns a list reply into a set of ids, and Story unlocks or
// reads a story. Some tests reach past the channel into the server's state to set up what a call
// depends on. Where the content has to change, the server is stopped, the database edited and the
// server started again; a restart elsewhere shows that the result was stored.
class Social : public ServerTest {
protected:
    // Sends one of the four calls that take a friend id and give no data back, so the code is all
    // a test gets. The id goes out as it stands, which lets a test send unknown or malformed ones.
    int Friend(const Session& session, const std::string& id, int which) {
        proto::FriendReq request;
        request.set_friendid(id);
        auto stub = proto::Friends::NewStub(channel);
        return Run<proto::EmptyMessage>(&session,
                                        [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
                                            switch (which) {
                                            case Request:
                                                return stub->RequestFriend(&context, request, &reply);
                                            case Accept:
                                                return stub->AcceptFriend(&context, request, &reply);
                                            case Refuse:
                                                return stub->RefuseFriend(&context, request, &reply);
                                            default:
                                                return stub->DeleteFriend(&context, request, &reply);
                                            }
                                        })
            .code;
    }
    enum { Request, Accept, Refuse, Delete };

    /// The ids of a list call, or {"code N"} when it failed.
    template <typename Call>
    std::set<std::string> List(const Session& session, Call call) {
        auto stub = proto::Friends::NewStub(channel);
        Answer<proto::FriendsListResp> answer =
            Run<proto::FriendsListResp>(&session, [&](grpc::ClientContext& context, proto::FriendsListResp& reply) {
                return call(*stub, context, reply);
            });
        // A failure takes the form of a set too, so a test compares both outcomes in the same way:
        // a refused search is {"code 3"}.
        if (answer.code != 0) {
            return {"code " + std::to_string(answer.code)};
        }
        std::set<std::string> ids;
        for (const proto::FriendShip& entry : answer.reply.ships()) {
            // A set would swallow a repeated id, so the repeat is caught here on insertion.
            EXPECT_TRUE(ids.insert(entry.friendid()).second) << entry.friendid() << " twice";
            EXPECT_TRUE(entry.playerprofile().has_playerinfo());
        }
        return ids;
    }
    std::set<std::string> Friends(const Session& session) {
        return List(session, [](auto& stub, auto& context, auto& reply) {
            return stub.FriendList(&context, proto::EmptyMessage(), &reply);
        });
    }
    // Requests that wait for this player's answer; those the player sent to others aren't among
    // them.
    std::set<std::string> Waiting(const Session& session) {
        return List(session, [](auto& stub, auto& context, auto& reply) {
            return stub.ConfirmList(&context, proto::EmptyMessage(), &reply);
        });
    }
    // The level has to be the player's own, which is 1 for a new player; the server refuses 0 and
    // 99 with code 3.
    std::set<std::string> Candidates(const Session& session, int level = 1) {
        proto::SearchListReq request;
        request.set_lv(level);
        return List(session,
                    [&](auto& stub, auto& context, auto& reply) { return stub.SearchList(&context, request, &reply); });
    }

    int32_t ItemAmount(const Session& session, int32_t itemId) {
        GameContext& game = server->Game();
        auto master = game.master.Current();
        int32_t amount = 0;
        game.state.Transaction(
            [&](Database& db) { amount = Inventory::Amount(db, *master, session.playerId, itemId, game.clock.Now()); });
        return amount;
    }

    /// The call's code; a reading's reward goes to `reward`.
    int Story(const Session& session, int32_t storyId, bool read, proto::ItemEntity* reward = nullptr) {
        proto::StoryReq request;
        request.set_storyid(storyId);
        auto stub = proto::Flag::NewStub(channel);
        if (read) {
            Answer<proto::ItemEntity> answer =
                Run<proto::ItemEntity>(&session, [&](grpc::ClientContext& context, proto::ItemEntity& reply) {
                    // Just the reading sends the id; an unlock goes without it. Run hands the
                    // context to the callback, so the header has to be added in here.
                    if (!requestId.empty()) {
                        context.AddMetadata("requestid", requestId);
                    }
                    return stub->AddReadStory(&context, request, &reply);
                });
            // A caller that passes no pointer expects no payment, and that is checked here for
            // refused readings as well; a test of a paying story has to pass one.
            if (reward) {
                *reward = answer.reply;
            } else {
                EXPECT_EQ(answer.reply.num(), 0) << "story " << storyId << " pays nothing";
            }
            return answer.code;
        }
        return Run<proto::EmptyMessage>(&session,
                                        [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
                                            return stub->AddUnlockStory(&context, request, &reply);
                                        })
            .code;
    }

    /// The readings' "requestid" header; none when empty.
    std::string requestId;
};

TEST_F(Social, RequestsAreAnsweredAndFriendshipsKeptFromBothSides) {
    Session a = NewPlayer("一番");
    Session b = NewPlayer("二番");
    Session c = NewPlayer("三番");

    ASSERT_EQ(Friend(a, b.playerId, Request), 0);
    ASSERT_EQ(Friend(c, b.playerId, Request), 0);
    EXPECT_EQ(Waiting(b), (std::set<std::string>{a.playerId, c.playerId}));
    EXPECT_EQ(Waiting(a), std::set<std::string>{});
    // The request runs from a to b. Seen from a, nothing waits, so the answer is 7007, as for an
    // unknown player.
    EXPECT_EQ(Friend(a, b.playerId, Accept), 7007) << "only the asked player accepts";

    ASSERT_EQ(Friend(b, a.playerId, Accept), 0);
    EXPECT_EQ(Friends(a), std::set<std::string>{b.playerId});
    EXPECT_EQ(Friends(b), std::set<std::string>{a.playerId});
    EXPECT_EQ(Waiting(b), std::set<std::string>{c.playerId});
    EXPECT_EQ(Friend(b, a.playerId, Accept), 7007) << "the request is used up";
    // Asking someone who is already a friend has a code of its own, 7003, apart from the 7007 for
    // a relation that isn't there.
    EXPECT_EQ(Friend(a, b.playerId, Request), 7003);
    ASSERT_EQ(FetchStartData(a).reply.friendids_size(), 1);

    ASSERT_EQ(Friend(b, c.playerId, Refuse), 0);
    EXPECT_EQ(Waiting(b), std::set<std::string>{});
    EXPECT_EQ(Friend(b, c.playerId, Refuse), 7007);
    EXPECT_EQ(Friends(c), std::set<std::string>{});

    // Here the player who accepted ends the friendship, and it goes for both; the other one's
    // attempt then finds nothing to delete.
    ASSERT_EQ(Friend(b, a.playerId, Delete), 0);
    EXPECT_EQ(Friends(a), std::set<std::string>{});
    EXPECT_EQ(Friends(b), std::set<std::string>{});
    EXPECT_EQ(Friend(a, b.playerId, Delete), 7007);

    // Naming oneself is an invalid argument, code 3, and not just a pair that isn't found, 7007.
    for (int which : {Accept, Refuse, Delete}) {
        EXPECT_EQ(Friend(a, a.playerId, which), 3) << which;
        EXPECT_EQ(Friend(a, "no-such-player", which), 7007) << which;
    }
}

TEST_F(Social, AnIdTheCallerSentIsCutAndEscapedWhereverTheServerEchoesIt) {
    Session self = NewPlayer();
    std::mutex guard;
    std::vector<std::string> lines;
    // The server may log from threads other than this one, so the lines are collected under a
    // lock. The text is a view and is copied into a string, because it need not outlive the call.
    Log::SetSink([&](LogLevel, std::string_view text) {
        std::lock_guard lock(guard);
        lines.emplace_back(text);
    });
    // These cover a line break that would start a new log line, terminal escape sequences, a zero
    // byte, U+202E, which turns the reading direction, and 9000 characters. The length 7 counts
    // the zero byte in the middle; without it the string would end after "cut".
    const std::string ids[] = {"ghost\n[Game] a line of the caller's", "\x1b[2J\x1b[31mred", std::string("cut\0off", 7),
                               "\u202eevil", std::string(9000, '7')};
    auto stub = proto::Friends::NewStub(channel);
    for (const std::string& id : ids) {
        SCOPED_TRACE(id.substr(0, 20));
        for (int which : {Request, Accept, Refuse, Delete}) {
            EXPECT_EQ(Friend(self, id, which), 7007) << which;
        }
        // The error text is needed here, so the call is made by hand, with its own authorization.
        // A gRPC client context serves a single call, hence a new one on every round.
        grpc::ClientContext context;
        Authorize(context, self);
        proto::FriendReq request;
        request.set_friendid(id);
        proto::FriendShip reply;
        grpc::Status status = stub->SearchFriend(&context, request, &reply);
        EXPECT_EQ(StatusCodeOf(status), 7007) << "the game's own code, not the transport's for too long a detail";
        // The limit holds for the whole detail, so an id of 9000 characters must be cut before it
        // is put in.
        EXPECT_LE(status.error_message().size(), 1000u);
        // The length 3 puts the zero byte into the set of characters searched for; a plain literal
        // would end before it.
        EXPECT_EQ(status.error_message().find_first_of(std::string("\n\x1b\0", 3)), std::string::npos);
    }
    // The sink refers to guard and lines, so it has to be taken down before they go out of scope,
    // and before the lines are read below without the lock. The checks in the loop use EXPECT,
    // which doesn't leave the test on failure, so this line is reached either way.
    Log::SetSink({});
    bool named = false;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find_first_of(std::string("\n\r\x1b\0", 4)), std::string::npos) << line;
        EXPECT_EQ(line.find("\u202e"), std::string::npos) << line;
        EXPECT_LE(line.size(), 1000u);
        // The doubled backslash stands for a backslash and an n in the log, the escaped form of
        // the line break. One such line is enough, so the result is gathered over all lines.
        named = named || line.find("ghost\\n[Game] a line of the caller's") != std::string::npos;
    }
    EXPECT_TRUE(named) << "the id is still shown, escaped";
}

TEST_F(Social, AllRequestsAreAnsweredAtOnceAndSearchesOfferOnlyStrangers) {
    Session self = NewPlayer("探す人");
    Session friendly = NewPlayer("友");
    Session asker = NewPlayer("頼む人");
    Session asked = NewPlayer("頼まれた人");
    Session other = NewPlayer("他人");
    ASSERT_EQ(Friend(friendly, self.playerId, Request), 0);
    ASSERT_EQ(Friend(other, self.playerId, Request), 0);
    auto stub = proto::Friends::NewStub(channel);
    Answer<proto::AcceptAllResp> all =
        Run<proto::AcceptAllResp>(&self, [&](grpc::ClientContext& context, proto::AcceptAllResp& reply) {
            return stub->AcceptAll(&context, proto::EmptyMessage(), &reply);
        });
    ASSERT_EQ(all.code, 0);
    EXPECT_EQ(std::set<std::string>(all.reply.friendids().begin(), all.reply.friendids().end()),
              (std::set<std::string>{friendly.playerId, other.playerId}));
    EXPECT_EQ(all.reply.errortype(), 0);
    EXPECT_EQ(Friends(self), (std::set<std::string>{friendly.playerId, other.playerId}));
    // Deleting other turns a friend back into a stranger, whom the search may offer again.
    ASSERT_EQ(Friend(self, other.playerId, Delete), 0);

    ASSERT_EQ(Friend(asker, self.playerId, Request), 0);
    ASSERT_EQ(Friend(self, asked.playerId, Request), 0);
    std::set<std::string> candidates = Candidates(self);
    EXPECT_TRUE(candidates.contains(other.playerId));
    // Four reasons to be left out: being the searcher, being a friend, having asked the searcher
    // and having been asked by the searcher.
    for (const Session* excluded : {&self, &friendly, &asker, &asked}) {
        EXPECT_FALSE(candidates.contains(excluded->playerId)) << excluded->playerId;
    }
    EXPECT_EQ(Candidates(self, 0), std::set<std::string>{"code 3"});
    EXPECT_EQ(Candidates(self, 99), std::set<std::string>{"code 3"}) << "not the player's level";

    Answer<proto::EmptyMessage> refused =
        Run<proto::EmptyMessage>(&self, [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
            return stub->RefuseAll(&context, proto::EmptyMessage(), &reply);
        });
    ASSERT_EQ(refused.code, 0);
    EXPECT_EQ(Waiting(self), std::set<std::string>{});
    EXPECT_EQ(Waiting(asked), std::set<std::string>{self.playerId}) << "one's own requests stay";

    auto search = [&](const std::string& id) {
        proto::FriendReq request;
        request.set_friendid(id);
        return Run<proto::FriendShip>(&self, [&](grpc::ClientContext& context, proto::FriendShip& reply) {
            return stub->SearchFriend(&context, request, &reply);
        });
    };
    Answer<proto::FriendShip> found = search(other.playerId);
    ASSERT_EQ(found.code, 0);
    EXPECT_EQ(found.reply.name(), "他人");
    EXPECT_EQ(search(self.playerId).code, 3);
    // The quotes are part of the id and must not become part of a query; as plain text the id
    // belongs to nobody.
    EXPECT_EQ(search("x' OR '1'='1").code, 7007);
}

TEST_F(Social, StoriesAreUnlockedThenReadAndComeBackAtLogin) {
    // Every story of this content opens with no condition; a player in the first-play tutorial has read none yet.
    server->Game().options.newAccountsFinished = false;
    // The option acts when an account is made, so it has to be changed before NewPlayer.
    Session session = NewPlayer();
    EXPECT_EQ(Story(session, 1, false), 0);
    EXPECT_EQ(Story(session, 2, true), 0) << "read without a separate unlock";
    EXPECT_EQ(Story(session, 99, false), 3);
    EXPECT_EQ(Story(session, 0, true), 3);

    auto stories = [&] {
        std::map<int32_t, std::pair<bool, bool>> states;
        const proto::InitData data = FetchStartData(session).reply;
        for (const proto::StoryEntity& story : data.readstory()) {
            states.emplace(story.storyid(), std::pair{story.isopen(), story.isread()});
        }
        return states;
    };
    using States = std::map<int32_t, std::pair<bool, bool>>;
    // The refused stories 99 and 0 have left no entry. The outer parentheses keep the macro from
    // splitting the braces at their commas.
    EXPECT_EQ(stories(), (States{{1, {true, false}}, {2, {true, true}}}));
    EXPECT_EQ(Story(session, 1, true), 0);
    EXPECT_EQ(Story(session, 1, false), 0) << "unlocking again keeps it read";
    // After the restart the states have to come from the store and not from memory.
    Restart();
    EXPECT_EQ(stories(), (States{{1, {true, true}}, {2, {true, true}}}));
}

TEST_F(Social, AStoryPaysItsRewardOnTheFirstReadingOnly) {
    server->Game().options.newAccountsFinished = false;
    Session session = NewPlayer();
    const int32_t before = ItemAmount(session, 1801);
    proto::ItemEntity reward;
    ASSERT_EQ(Story(session, 3, false), 0);
    ASSERT_EQ(Story(session, 3, true, &reward), 0);
    EXPECT_EQ(reward.id(), 1801);
    EXPECT_EQ(reward.num(), 50);
    EXPECT_EQ(ItemAmount(session, 1801), before + 50);
    // Story overwrites the whole reward, so the 50 of the first reading can't linger in it.
    ASSERT_EQ(Story(session, 3, true, &reward), 0);
    EXPECT_EQ(reward.num(), 0) << "read again";
    Restart();
    ASSERT_EQ(Story(session, 3, true, &reward), 0);
    EXPECT_EQ(reward.num(), 0) << "read again after a restart";
    EXPECT_EQ(ItemAmount(session, 1801), before + 50);
}

TEST_F(Social, AFirstReadingRepeatedAfterItsAnswerWasLostIsAnsweredWithItsRewardAgain) {
    server->Game().options.newAccountsFinished = false;
    Session session = NewPlayer();
    const int32_t before = ItemAmount(session, 1801);
    ASSERT_EQ(Story(session, 3, false), 0);
    requestId = "reading-1";
    // Both attempts carry the same id, so the second is answered with the first one's 50 although
    // the story is already read. Without an id a second reading reports 0, as in the test above.
    for (int attempt = 0; attempt < 2; ++attempt) {
        proto::ItemEntity reward;
        ASSERT_EQ(Story(session, 3, true, &reward), 0);
        EXPECT_EQ(reward.num(), 50) << "attempt " << attempt << " is told of the reward it brought";
    }
    EXPECT_EQ(ItemAmount(session, 1801), before + 50) << "paid once";
    requestId = "reading-2";
    proto::ItemEntity reward;
    ASSERT_EQ(Story(session, 3, true, &reward), 0);
    EXPECT_EQ(reward.num(), 0) << "a new reading pays nothing";
}

TEST_F(Social, AMessageArrivesOnlyOnceWhatSendsItHasHappenedForThePlayer) {
    Session session = NewPlayer();
    GameContext& game = server->Game();
    auto deliver = [&](int32_t id, int64_t sent = 1000) {
        proto::MessageList messages;
        proto::MessageEntity* message = messages.add_messages();
        message->set_messageid(id);
        message->set_senttime(sent);
        return Run<proto::EmptyMessage>(&session,
                                        [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
                                            return proto::Flag::NewStub(channel)->AddMessage(&context, messages,
                                                                                             &reply);
                                        })
            .code;
    };
    // The SQL must have one placeholder, for the player's id.
    auto change = [&](const std::string& sql) {
        game.state.Transaction([&](Database& db) {
            DatabaseStatement statement = db.Prepare(sql);
            statement.Bind(1, session.playerId);
            statement.Step();
        });
    };
    const int refused = static_cast<int>(grpc::StatusCode::FAILED_PRECONDITION);
    // Messages 4, 5 and 6 wait for a ship, a ship's love and a cleared lane. All three are refused
    // first, so that the deliveries below show it was the change that let them through.
    EXPECT_EQ(deliver(4), refused) << "ship 7 is not the player's";
    EXPECT_EQ(deliver(5), refused) << "ship 1 has not reached love 30";
    EXPECT_EQ(deliver(6), refused) << "lane 1001 is not cleared";
    auto master = game.master.Current();
    game.state.Transaction(
        [&](Database& db) { Grants::Give(db, *master, session.playerId, Grants::Ship, 7, 1, game.clock.Now()); });
    // Exactly 30, so reaching the value is enough and passing it isn't needed.
    change("UPDATE ships SET love = 30 WHERE player_id = ? AND ship_id = 1");
    change("INSERT INTO maps (player_id, map_id, harbor_type, is_clear) VALUES (?, 1001, 1, 1)");
    EXPECT_EQ(deliver(4), 0);
    EXPECT_EQ(deliver(5), 0);
    // A time one day ahead is accepted, but the message handed out at login may not lie in the
    // future, as the loop at the end checks.
    const int64_t later = game.clock.Now() + 86400;
    EXPECT_EQ(deliver(6, later), 0);
    proto::InitData data = FetchStartData(session).reply;
    // Three and not six: the refused deliveries have left nothing.
    ASSERT_EQ(data.messages_size(), 3);
    for (const proto::MessageEntity& message : data.messages()) {
        EXPECT_LE(message.senttime(), game.clock.Now()) << "message " << message.messageid() << " sent in the future";
    }
}

TEST_F(Social, AnAccountMadePastTheTutorialHasReadTheOpeningStory) {
    // The fixture has already started the server, so it is stopped before its content file is
    // edited. The inner block closes the database before the server starts again.
    server.reset();
    {
        Database db((options.content / "ZorvanMasterData.db").string(), Database::Mode::Create);
        // Story 2 gets a trigger and story 3 a condition, while story 1 keeps both new columns
        // empty and so waits for nothing.
        db.Execute(R"sql(
ALTER TABLE Story ADD COLUMN Trigger INT;
ALTER TABLE Story ADD COLUMN ConditionType INT;
UPDATE Story SET Trigger = 2 WHERE Id = 2;
UPDATE Story SET ConditionType = 6 WHERE Id = 3;
)sql");
    }
    Start();
    auto read = [&](const Session& session) {
        std::set<int32_t> stories;
        const proto::InitData data = FetchStartData(session).reply;
        for (const proto::StoryEntity& story : data.readstory()) {
            if (story.isopen() && story.isread()) {
                stories.insert(story.storyid());
            }
        }
        return stories;
    };
    auto opened = [&](const Session& session) {
        return Run<proto::ProfileData>(&session,
                                       [&](grpc::ClientContext& context, proto::ProfileData& reply) {
                                           return Profile()->GetProfile(&context, proto::EmptyMessage(), &reply);
                                       })
            .reply.playerinfo()
            .storyopennum();
    };
    Session finished = NewPlayer();
    EXPECT_EQ(read(finished), std::set<int32_t>{1}) << "not a lane's story, nor one that waits for a lane";
    EXPECT_EQ(opened(finished), 1);
    // The change acts on accounts made after it, so the beginner starts with no story read.
    server->Game().options.newAccountsFinished = false;
    Session beginner = NewPlayer();
    EXPECT_EQ(read(beginner), std::set<int32_t>{});
    EXPECT_EQ(opened(beginner), 0);
}

TEST_F(Social, AStoryIsOpenedAndPaidOnlyOnceItsTriggerHasComeForThePlayer) {
    server.reset();
    {
        Database db((options.content / "ZorvanMasterData.db").string(), Database::Mode::Create);
        // The story rows name no columns, so their values follow the order in which the columns
        // were added. Story 10 waits for the clear of lane 200, 11 for lane 201 to open, which
        // lane 200's clear brings, and 12 for the clear of lane 201. Stories 13 and 14 belong to
        // an event that runs and one that ended in 2000, and 15 to a lane whose period ended then.
        // Each pays 1000 of item 1201.
        db.Execute(R"sql(
ALTER TABLE Story ADD COLUMN Trigger INT;
ALTER TABLE Story ADD COLUMN TriggerDetail INT;
ALTER TABLE Story ADD COLUMN ConditionType INT;
ALTER TABLE Story ADD COLUMN Param1 INT;
INSERT INTO Story VALUES (10, 1000, 1201, 2, 200, 0, 0), (11, 1000, 1201, 1, 201, 0, 0),
                         (12, 1000, 1201, 0, 0, 6, 201), (13, 1000, 1201, 3, 7, 0, 0), (14, 1000, 1201, 3, 8, 0, 0),
                         (15, 1000, 1201, 1, 202, 0, 0);
CREATE TABLE Lane (Id INTEGER PRIMARY KEY, IsAvailable INT, HarborId INT, Dependency INT, StartTime TEXT,
                   EndTime TEXT, Rotation TEXT, HasReviveLimit INT, ReviveTimes INT, Type INT);
INSERT INTO Lane VALUES (200, 1, 1, 0, '', '', '', 0, 0, 1), (201, 1, 1, 200, '', '', '', 0, 0, 1),
                        (202, 1, 1, 0, '2000/01/01 00:00:00', '2000/12/31 23:59:59', '', 0, 0, 1);
CREATE TABLE Event (Id INTEGER PRIMARY KEY, IsAvailable INT, EventId INT, EventType INT, StartTime TEXT,
                    EndTime TEXT);
INSERT INTO Event VALUES (1, 1, 7, 3, '2000/01/01 00:00:00', '2999/12/31 23:59:59'),
                         (2, 1, 8, 3, '2000/01/01 00:00:00', '2000/12/31 23:59:59');
)sql");
    }
    Start();
    Session session = NewPlayer();
    const int32_t coins = ItemAmount(session, 1201);
    auto clear = [&](int32_t lane) {
        GameContext& game = server->Game();
        auto master = game.master.Current();
        game.state.Transaction([&](Database& db) { Sorties::Clear(db, *master, session.playerId, lane); });
    };
    // Both ways in have to be closed: unlocking, and reading without an unlock. Story also checks
    // that the refused reading pays nothing.
    auto refused = [&](int32_t story) {
        return Story(session, story, false) == static_cast<int>(grpc::StatusCode::FAILED_PRECONDITION) &&
               Story(session, story, true) == static_cast<int>(grpc::StatusCode::FAILED_PRECONDITION);
    };
    auto paid = [&](int32_t story) {
        proto::ItemEntity reward;
        return Story(session, story, true, &reward) == 0 && reward.num() == 1000;
    };

    // A cleared lane's story, the next lane's and the sortie's that waits for it, and two events' stories.
    EXPECT_TRUE(refused(10)) << "lane 200 is not cleared";
    EXPECT_TRUE(refused(11)) << "lane 201 opens with lane 200's clear";
    EXPECT_TRUE(refused(12)) << "lane 201 is not cleared";
    EXPECT_TRUE(refused(14)) << "event 8 is over";
    EXPECT_TRUE(refused(15)) << "lane 202's period is over";
    EXPECT_EQ(ItemAmount(session, 1201), coins);
    EXPECT_TRUE(paid(13)) << "event 7 runs";

    // This clear serves stories 10 and 11, one waiting for it and one for the lane it opens; 12
    // needs the clear of lane 201 and stays closed.
    clear(200);
    EXPECT_EQ(Story(session, 10, false), 0);
    EXPECT_TRUE(paid(10));
    EXPECT_TRUE(paid(11));
    EXPECT_TRUE(refused(12));
    clear(201);
    EXPECT_EQ(Story(session, 12, false), 0);
    EXPECT_TRUE(paid(12));
    // Stories 13, 10, 11 and 12 have paid 1000 each, 4000 in all; the unlocks and the refused
    // calls add nothing.
    EXPECT_EQ(ItemAmount(session, 1201), coins + 4000);
}

TEST_F(Social, TheSupportShipIsAnOwnedShip) {
    Session lender = NewPlayer("貸す人");
    Session borrower = NewPlayer("借りる人");
    auto set = [&](int32_t shipId) {
        proto::ShipReq request;
        request.set_shipid(shipId);
        return Run<proto::EmptyMessage>(&lender,
                                        [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
                                            return proto::Ship::NewStub(channel)->SetSupportShip(&context, request,
                                                                                                 &reply);
                                        })
            .code;
    };
    ASSERT_EQ(set(96), 0);
    EXPECT_EQ(set(7), 3) << "not owned";
    EXPECT_EQ(set(-1), 3);
    // The two refusals leave the earlier choice in place, so the profile still shows 96.
    EXPECT_EQ(FetchStartData(lender).reply.playerprofile().shipinfo().shipid(), 96);

    ASSERT_EQ(Friend(borrower, lender.playerId, Request), 0);
    ASSERT_EQ(Friend(lender, borrower.playerId, Accept), 0);
    // Stays false when the lender isn't in the reply at all, so that fails the test too.
    bool lent = false;
    proto::UpdateFriendReq request;
    request.add_friendids(lender.playerId);
    request.set_lv(1);
    auto stub = proto::Friends::NewStub(channel);
    Answer<proto::FriendsListResp> support =
        Run<proto::FriendsListResp>(&borrower, [&](grpc::ClientContext& context, proto::FriendsListResp& reply) {
            return stub->UpdateFriendList(&context, request, &reply);
        });
    ASSERT_EQ(support.code, 0);
    for (const proto::FriendShip& entry : support.reply.ships()) {
        if (entry.friendid() == lender.playerId) {
            lent = entry.playerprofile().shipinfo().shipid() == 96;
        }
    }
    EXPECT_TRUE(lent) << "a friend lends the chosen ship";
}

} // namespace
} // namespace zorvan::testing_server
