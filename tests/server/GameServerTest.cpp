// The game server's account and start-up calls over a real TLS channel.

#include "ServerFixture.h"
#include "platform/Database.h"
#include "platform/Package.h"
#include "protocol/battle/bossrush.grpc.pb.h"
#include "protocol/player/quest.grpc.pb.h"
#include "protocol/player/store.grpc.pb.h"
#include "server/base/Secrets.h"
#include "server/base/ServerClock.h"
#include "server/base/Versions.h"
#include "server/content/MasterData.h"
#include "server/content/PackageRelease.h"
#include "server/game/Accounts.h"
#include "server/game/GameError.h"
#include "server/game/Grants.h"
#include "server/game/Players.h"
#include "server/store/StateDatabase.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <thread>

namespace zorvan::testing_server {
namespace {

using Server = ServerTest;

template <typename Reply>
std::string Header(const Answer<Reply>& answer, const std::string& key) {
    auto found = answer.headers.find(key);
    return found == answer.headers.end() ? "<none>" : found->second;
}

Answer<proto::EmptyMessage> LinkPassword(ServerTest& test, const Session& session, const std::string& name,
                                         const std::string& password) {
    proto::LinkPasswordReq request;
    request.set_username(name);
    request.set_password(password);
    return test.Run<proto::EmptyMessage>(&session, [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
        return test.AccountStub()->LinkWithPassword(&context, request, &reply);
    });
}

Answer<proto::EmptyMessage> ChangeName(ServerTest& test, const Session& session, const std::string& name) {
    proto::ChangeNameReq request;
    request.set_newname(name);
    return test.Run<proto::EmptyMessage>(&session, [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
        return proto::Profile::NewStub(test.channel)->ChangeUserName(&context, request, &reply);
    });
}

TEST_F(Server, AccountRoadGivesTheWholeStartupData) {
    Session session = NewPlayer("試験提督");
    Answer<proto::InitData> start = FetchStartData(session);
    ASSERT_EQ(start.code, 0);
    EXPECT_EQ(Header(start, "ap"), "100");
    EXPECT_EQ(Header(start, "sp"), "50");
    EXPECT_NE(Header(start, "aptime"), "<none>");
    const proto::InitData& data = start.reply;
    EXPECT_EQ(Header(start, "servertime"), std::to_string(data.servertime())) << "the clock the client follows";

    std::set<int32_t> ships;
    for (const proto::ShipStatus& ship : data.ships()) {
        EXPECT_TRUE(ships.insert(ship.shipid()).second) << "ship " << ship.shipid() << " twice";
        EXPECT_EQ(ship.hp(), 1000000);
    }
    EXPECT_EQ(ships, (std::set<int32_t>{1, 96, 165, 203}));
    EXPECT_TRUE(ships.contains(data.hisyokoshipid()));
    ASSERT_EQ(data.equipments_size(), 1);
    EXPECT_EQ(data.equipments(0).eid(), 5001);
    EXPECT_EQ(data.equipments(0).shipid(), 1);

    std::vector<int32_t> decks;
    for (const proto::DeckInfo& deck : data.deckstatus()) {
        decks.push_back(deck.deckid());
        ASSERT_EQ(deck.shipids_size(), 8) << "deck " << deck.deckid();
        if (deck.deckid() <= 5) {
            EXPECT_EQ(std::count(deck.shipids().begin(), deck.shipids().end(), -1), 1) << "deck " << deck.deckid();
        }
    }
    // Harbor 3 is open, 4 waits for a lane, 5 has no available expedition.
    EXPECT_EQ(decks, (std::vector<int32_t>{1, 2, 3, 4, 5, 103}));
    EXPECT_EQ(std::vector<int32_t>(data.deckstatus(0).shipids().begin(), data.deckstatus(0).shipids().end()),
              (std::vector<int32_t>{1, 96, 165, 203, -1, 0, 0, 0}));

    EXPECT_TRUE(data.tutorialclear());
    EXPECT_EQ(data.tutorialstep(), 16);
    EXPECT_EQ(data.tutorialscreen(), 62);
    EXPECT_EQ(data.playerprofile().playerinfo().name(), "試験提督");
    EXPECT_EQ(data.playerstatus().ap(), 100);
    EXPECT_EQ(data.playerstatus().freediamond(), 300);
    // The day's login bonus is credited before the items are read.
    ASSERT_EQ(data.loginbonusmap_size(), 1);
    EXPECT_EQ(data.loginbonusmap(0).value(), 11);
    EXPECT_EQ(data.itemmap().at(1201), 5100);
    EXPECT_NEAR(static_cast<double>(data.servertime()), static_cast<double>(server->Game().clock.Now()), 5);
}

TEST_F(Server, RefusesCallsThatAreNotTheSessionsOwn) {
    Session a = NewPlayer();
    Session b = NewPlayer();
    const struct {
        const char* what;
        Session session;
    } cases[] = {
        {"a wrong session token", {a.playerId, a.token, "00" + a.sessionToken.substr(2)}},
        {"another player's id", {b.playerId, b.token, a.sessionToken}},
        {"the login token as session token", {a.playerId, a.token, a.token}},
        {"no headers at all", {"", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FetchStartData(c.session).code, static_cast<int>(grpc::StatusCode::UNAUTHENTICATED));
        EXPECT_EQ(ChangeName(*this, c.session, "乗っ取り").code, static_cast<int>(grpc::StatusCode::UNAUTHENTICATED));
    }
    EXPECT_EQ(FetchStartData(b).reply.playerprofile().playerinfo().name(), "試験提督");
    EXPECT_EQ(GameStart(a.playerId, b.token).code, 1006);
    EXPECT_EQ(GameStart("999999999", a.token).code, 1005);
}

TEST_F(Server, NamesTheVersionsAndTheSuspensionBeforeTheRefusal) {
    Session session = NewPlayer();
    server->Game().versions.RaiseDataVersion("raised");
    Answer<proto::InitData> stale = FetchStartData(session);
    EXPECT_EQ(stale.code, 1000000);
    EXPECT_EQ(Header(stale, "dataver"), "raised");
    EXPECT_EQ(Header(stale, "appver"), Versions::DefaultAppVersion);
    EXPECT_EQ(Header(stale, "ap"), "100");
    EXPECT_NEAR(std::atoll(Header(stale, "servertime").c_str()), server->Game().clock.Now(), 1)
        << "a refusal tells it too";
    EXPECT_EQ(GameStart(session.playerId, session.token).code, 1000000);
    server->Game().versions.RaiseDataVersion(std::nullopt);

    int64_t until = server->Game().clock.Now() + 3600;
    server->Game().state.Transaction([&](Database& db) { Accounts::SetBan(db, session.playerId, until); });
    Answer<proto::GameStartResp> banned = GameStart(session.playerId, session.token);
    EXPECT_EQ(banned.code, 1007);
    EXPECT_EQ(Header(banned, "ban"), std::to_string(until));
    EXPECT_EQ(FetchStartData(session).code, 1007);
}

TEST_F(Server, StateSurvivesARestart) {
    Session session = NewPlayer();
    ASSERT_EQ(ChangeName(*this, session, "新しい名前").code, 0);
    std::string root = server->RootCertificate();
    Restart();
    EXPECT_EQ(server->RootCertificate(), root);
    // The session of the earlier run is still the player's.
    EXPECT_EQ(FetchStartData(session).reply.playerprofile().playerinfo().name(), "新しい名前");
    Answer<proto::GameStartResp> login = GameStart(session.playerId, session.token);
    ASSERT_EQ(login.code, 0);
    EXPECT_EQ(login.reply.token(), session.token);
    EXPECT_EQ(FetchStartData(session).code, static_cast<int>(grpc::StatusCode::UNAUTHENTICATED));
}

TEST_F(Server, KeepsItsStatePrivateWhateverTheUmask) {
    // State left world-readable by an earlier run is closed up as well.
    NewPlayer();
    server.reset();
    namespace fs = std::filesystem;
    fs::permissions(options.data, fs::perms(0755));
    fs::permissions(options.data / "state.db", fs::perms(0644));
    fs::permissions(options.data / "tls/server.key", fs::perms(0644));
    PackageWriter manifest;
    manifest.Add("parcels.manifest", R"(<ParcelManifest><Parcel name="ui/icons_ab9f" hash="ab9f"/></ParcelManifest>)");
    fs::create_directories(options.content / "Bundle/ui");
    std::string error;
    ASSERT_TRUE(manifest.Write(options.content / "Bundle/Parcels", error)) << error;
    std::ofstream(options.content / "Bundle/ui/icons_ab9f") << "icons";

    mode_t before = ::umask(0);
    Start();
    NewPlayer("二人目");
    PackageRelease(options.content, options.data / "releases").Release("ui/icons");
    ::umask(before);

    auto mode = [](const fs::path& path) {
        return fmt::format("{:o}", static_cast<int>(fs::status(path).permissions()));
    };
    size_t files = 0;
    EXPECT_EQ(mode(options.data), "700");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(options.data)) {
        EXPECT_EQ(mode(entry.path()), entry.is_directory() ? "700" : "600") << entry.path().string();
        files += entry.is_regular_file() ? 1 : 0;
    }
    for (const char* file : {"state.db", "state.db-wal", "state.db-shm", "tls/server.key", "releases/Bundle/Parcels"}) {
        EXPECT_TRUE(fs::exists(options.data / file)) << file;
    }
    EXPECT_GE(files, 7u);
}

TEST_F(Server, GameStartCreatesAPlayerThatWasNeverCreated) {
    auto created = Run<proto::GameStartResp>(nullptr, [&](grpc::ClientContext& context, proto::GameStartResp& reply) {
        return Auth()->NewUser(&context, proto::EmptyMessage(), &reply);
    });
    Answer<proto::GameStartResp> login = GameStart(created.reply.playerid(), created.reply.token());
    ASSERT_EQ(login.code, 0);
    Session session{login.reply.playerid(), login.reply.token(), login.reply.sessiontoken()};
    EXPECT_EQ(FetchStartData(session).reply.ships_size(), 4);
    EXPECT_EQ(FetchStartData(session).reply.playerprofile().playerinfo().name(), "新米提督")
        << "the client's default name";

    // Once the player has logged in, nobody can create it anew or read it through creation.
    proto::CreatePlayerReq again;
    again.set_name("別人");
    again.set_playerid(session.playerId);
    auto repeated =
        Run<proto::PlayerStatusResp>(nullptr, [&](grpc::ClientContext& context, proto::PlayerStatusResp& r) {
            return Auth()->CreatePlayer(&context, again, &r);
        });
    EXPECT_EQ(repeated.code, 1001);
}

TEST_F(Server, HandoverMovesTheAccountToTheNewDevice) {
    Session old = NewPlayer("引継元");
    Session other = NewPlayer();
    ASSERT_EQ(LinkPassword(*this, old, "minato", "Secret123").code, 0);
    EXPECT_EQ(LinkPassword(*this, other, "minato", "Secret123").code, 1004);

    proto::PasswordReq login;
    login.set_username("minato");
    login.set_password("wrong");
    auto refused =
        Run<proto::ConfirmPlayerInfo>(nullptr, [&](grpc::ClientContext& context, proto::ConfirmPlayerInfo& r) {
            return Auth()->LoginWithPassword(&context, login, &r);
        });
    EXPECT_EQ(refused.code, 1005);
    login.set_password("Secret123");
    auto found = Run<proto::ConfirmPlayerInfo>(nullptr, [&](grpc::ClientContext& context, proto::ConfirmPlayerInfo& r) {
        return Auth()->LoginWithPassword(&context, login, &r);
    });
    ASSERT_EQ(found.code, 0);
    EXPECT_EQ(found.reply.playerid(), old.playerId);
    EXPECT_EQ(found.reply.playername(), "引継元");
    EXPECT_EQ(found.reply.shipnum(), 4);
    auto confirmed = Run<proto::TokenInfo>(nullptr, [&](grpc::ClientContext& context, proto::TokenInfo& r) {
        return Auth()->ConfirmLoginWithPassword(&context, login, &r);
    });
    ASSERT_EQ(confirmed.code, 0);
    EXPECT_EQ(confirmed.reply.playerid(), old.playerId);

    EXPECT_EQ(GameStart(old.playerId, old.token).code, 1006);
    EXPECT_EQ(FetchStartData(old).code, static_cast<int>(grpc::StatusCode::UNAUTHENTICATED));
    EXPECT_EQ(GameStart(old.playerId, confirmed.reply.token()).code, 0);
}

TEST_F(Server, WrongHandoverPasswordsLockTheAccountForAWhile) {
    Session owner = NewPlayer("引継元");
    ASSERT_EQ(LinkPassword(*this, owner, "minato", "Secret123").code, 0);
    auto login = [&](const char* password, bool confirm) {
        proto::PasswordReq request;
        request.set_username("minato");
        request.set_password(password);
        if (confirm) {
            return Run<proto::TokenInfo>(nullptr,
                                         [&](grpc::ClientContext& context, proto::TokenInfo& r) {
                                             return Auth()->ConfirmLoginWithPassword(&context, request, &r);
                                         })
                .code;
        }
        return Run<proto::ConfirmPlayerInfo>(nullptr,
                                             [&](grpc::ClientContext& context, proto::ConfirmPlayerInfo& r) {
                                                 return Auth()->LoginWithPassword(&context, request, &r);
                                             })
            .code;
    };
    // A right password between wrong ones starts the count again.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(login("wrong", i % 2 == 0), 1005);
    }
    EXPECT_EQ(login("Secret123", false), 0);
    // Five in a row, over both calls, lock it: then even the right password is refused.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(login("wrong", i % 2 == 1), 1005);
    }
    EXPECT_EQ(login("Secret123", false), 1005);
    EXPECT_EQ(login("Secret123", true), 1005);
    ServerClock& clock = server->Game().clock;
    clock.SetOffset(clock.Offset() + 301);
    EXPECT_EQ(login("Secret123", true), 0);
}

/// Seconds that `work` takes.
template <typename Work>
double Seconds(Work&& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(Server, APasswordCheckHoldsUpNoOtherCall) {
    Session owner = NewPlayer("引継元");
    Session other = NewPlayer();
    ASSERT_EQ(LinkPassword(*this, owner, "minato", "Secret123").code, 0);
    // A record of many more rounds makes one check last about two seconds, long enough to see what it holds up even
    // when a busy machine runs it faster or slower than the measurement below. The quickest of three measurements
    // counts: one taken while the machine was briefly busier would make the check too short to tell anything.
    std::string record = Secrets::HashPassword("Secret123");
    double one = 1e9;
    for (int i = 0; i < 3; ++i) {
        one = std::min(one, Seconds([&] { Secrets::VerifyPassword("wrong", record); }));
    }
    int64_t rounds = 100000 * std::max<int64_t>(2, static_cast<int64_t>(2.0 / std::max(one, 0.001)) + 1);
    server->Game().state.Transaction([&](Database& db) {
        DatabaseStatement update = db.Prepare("UPDATE accounts SET password_hash = ? WHERE player_id = ?");
        update.Bind(1, fmt::format("pbkdf2-sha256${}$00$00", rounds)).Bind(2, owner.playerId);
        update.Step();
    });

    proto::PasswordReq wrong;
    wrong.set_username("minato");
    wrong.set_password("wrong");
    int refused = 0;
    double checking = 0;
    std::thread login([&] {
        checking = Seconds([&] {
            refused =
                Run<proto::ConfirmPlayerInfo>(nullptr, [&](grpc::ClientContext& context, proto::ConfirmPlayerInfo& r) {
                    return Auth()->LoginWithPassword(&context, wrong, &r);
                }).code;
        });
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    int answered = -1;
    double waited = Seconds([&] {
        answered = Run<proto::PlayerStatusResp>(&other, [&](grpc::ClientContext& context, proto::PlayerStatusResp& r) {
                       return AccountStub()->PlayerStatus(&context, proto::EmptyMessage(), &r);
                   }).code;
    });
    login.join();
    EXPECT_EQ(refused, 1005);
    EXPECT_EQ(answered, 0);
    ASSERT_GT(checking, 0.8);
    EXPECT_LT(waited, checking / 4) << "the other player waited " << waited << " s of the check's " << checking;
}

TEST_F(Server, LoginBonusComesOnceADay) {
    Session session = NewPlayer();
    auto bonuses = [](const proto::InitData& data) {
        std::vector<int32_t> ids;
        for (const auto& entry : data.loginbonusmap()) {
            ids.push_back(entry.value());
        }
        return ids;
    };
    Answer<proto::InitData> first = FetchStartData(session);
    EXPECT_EQ(bonuses(first.reply), std::vector<int32_t>{11});
    // The same session asking again, as after a lost answer, hears of the same bonus and is not paid twice.
    Answer<proto::InitData> again = FetchStartData(session);
    EXPECT_EQ(bonuses(again.reply), std::vector<int32_t>{11});
    EXPECT_EQ(again.reply.itemmap().at(1201), 5100);

    Session later = session;
    later.sessionToken = GameStart(session.playerId, session.token).reply.sessiontoken();
    EXPECT_TRUE(bonuses(FetchStartData(later).reply).empty());

    ServerClock& clock = server->Game().clock;
    int64_t total = 5100;
    for (int32_t expected : {12, 11}) {
        clock.SetOffset(clock.Offset() + 86400);
        later.sessionToken = GameStart(session.playerId, session.token).reply.sessiontoken();
        Answer<proto::InitData> day = FetchStartData(later);
        EXPECT_EQ(bonuses(day.reply), std::vector<int32_t>{expected});
        total += expected == 12 ? 200 : 100;
        EXPECT_EQ(day.reply.itemmap().at(1201), total);
    }
}

TEST_F(Server, ChecksNamesOwnershipAndAmounts) {
    Session session = NewPlayer();
    for (const char* name :
         {"", " ", "\tタブ", "あいうえおかきくけこさしすせそたち", "\u200b\u200d\ufeff", "提督\u202e"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ChangeName(*this, session, name).code, 14001);
    }
    EXPECT_EQ(ChangeName(*this, session, "あいうえおかきくけこさしすせそた").code, 0);
    EXPECT_EQ(LinkPassword(*this, session, "\u2060\u200b", "Secret123").code, 1001) << "nor a handover name";

    auto secretary = [&](int32_t ship) {
        proto::ChangeShipReq request;
        request.set_shipid(ship);
        return Run<proto::EmptyMessage>(&session,
                                        [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
                                            return Profile()->UpdateHisyoShip(&context, request, &reply);
                                        })
            .code;
    };
    EXPECT_EQ(secretary(7), static_cast<int>(grpc::StatusCode::INVALID_ARGUMENT));
    EXPECT_EQ(secretary(96), 0);
    EXPECT_EQ(FetchStartData(session).reply.hisyokoshipid(), 96);

    auto emblems = [&](std::vector<int32_t> ids) {
        proto::SetEmblemsReq request;
        for (int32_t id : ids) {
            request.add_emblems(id);
        }
        return Run<proto::EmptyMessage>(&session,
                                        [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
                                            return Profile()->SetEmblems(&context, request, &reply);
                                        })
            .code;
    };
    EXPECT_EQ(emblems({9901}), static_cast<int>(grpc::StatusCode::INVALID_ARGUMENT));
    GameContext& game = server->Game();
    auto master = game.master.Current();
    game.state.Transaction(
        [&](Database& db) { Grants::Give(db, *master, session.playerId, 2, 9901, 1, game.clock.Now()); });
    EXPECT_EQ(emblems({1201}), static_cast<int>(grpc::StatusCode::INVALID_ARGUMENT));
    EXPECT_EQ(emblems({9901, 9901}), static_cast<int>(grpc::StatusCode::INVALID_ARGUMENT));
    EXPECT_EQ(emblems({9901}), 0);
    EXPECT_EQ(FetchStartData(session).reply.playerprofile().playerinfo().emblems_size(), 1);
    EXPECT_THROW(game.state.Transaction(
                     [&](Database& db) { Grants::Give(db, *master, session.playerId, 2, 9901, 1, game.clock.Now()); }),
                 GameError);

    proto::MessageList messages;
    proto::MessageEntity* message = messages.add_messages();
    message->set_messageid(3);
    auto deliver = [&] {
        return Run<proto::EmptyMessage>(&session,
                                        [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
                                            return proto::Flag::NewStub(channel)->AddMessage(&context, messages,
                                                                                             &reply);
                                        })
            .code;
    };
    EXPECT_EQ(deliver(), static_cast<int>(grpc::StatusCode::INVALID_ARGUMENT));
    message->set_messageid(2);
    message->set_senttime(1000);
    EXPECT_EQ(deliver(), 0);
    message->set_isopen(true);
    message->set_senttime(2000);
    EXPECT_EQ(deliver(), 0);
    proto::InitData data = FetchStartData(session).reply;
    ASSERT_EQ(data.messages_size(), 1);
    EXPECT_TRUE(data.messages(0).isopen());
    EXPECT_EQ(data.messages(0).senttime(), 1000);
}

TEST_F(Server, NewAccountsBeginTheTutorialWithShipsForItsFirstFleet) {
    EXPECT_FALSE(LocalServer::Options().newAccountsFinished) << "the tutorial is the default";
    server->Game().options.newAccountsFinished = false;
    proto::InitData data = FetchStartData(NewPlayer()).reply;
    EXPECT_FALSE(data.tutorialclear());
    EXPECT_EQ(data.tutorialstep(), 0);
    EXPECT_EQ(data.tutorialscreen(), 0);
    // The secretary and the three cheapest ships, in fleet 1: four members within the first level's cost cap.
    ASSERT_EQ(data.ships_size(), 4);
    EXPECT_EQ(data.hisyokoshipid(), 1);
    std::set<int32_t> ships;
    for (const proto::ShipStatus& ship : data.ships()) {
        ships.insert(ship.shipid());
    }
    EXPECT_EQ(ships, (std::set<int32_t>{1, 7, 96, 165}));
    ASSERT_GE(data.deckstatus_size(), 1);
    EXPECT_EQ(std::count_if(data.deckstatus(0).shipids().begin(), data.deckstatus(0).shipids().end(),
                            [](int32_t id) { return id > 0; }),
              4);
}

TEST_F(Server, KeepsTheTutorialStepOfASuccessfulCallOnlyWhenThatCallReportsItFromThePhase) {
    struct Case {
        const char* what;
        bool missions; ///< the call is the missions' receive-all, which reports steps 4 and 11; else a support ship
        int32_t phase;
        std::optional<std::string> step;
        bool refused;
        int32_t kept;
    };
    const Case cases[] = {
        {"the missions after the guided draw", true, 3, "4", false, 4},
        {"the missions after the equipment draw", true, 10, "11", false, 11},
        {"a step past what was played", true, 0, "4", false, 0},
        {"the call's later step, early", true, 3, "11", false, 3},
        {"another call's step", true, 10, "13", false, 10},
        {"a step the call never reports", false, 0, "3", false, 0},
        {"a step behind the phase", false, 5, "4", false, 5},
        {"the same step again", true, 4, "4", false, 4},
        {"a refused call", false, 2, "3", true, 2},
        {"the end, which only its own call reports", true, 15, "16", false, 15},
        {"no number", true, 3, "4x", false, 3},
        {"no step", true, 3, std::nullopt, false, 3},
    };
    for (const Case& test : cases) {
        Session session = NewPlayer();
        SetTutorialPhase(session, test.phase);
        step = test.step;
        int code = 0;
        if (test.missions) {
            auto quests = proto::Quest::NewStub(channel);
            code = Run<proto::QuestCompleteResp>(&session, [&](grpc::ClientContext& context,
                                                               proto::QuestCompleteResp& reply) {
                       return quests->CompleteAll(&context, proto::EmptyMessage(), &reply);
                   }).code;
        } else {
            code = Run<proto::EmptyMessage>(&session, [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
                       proto::ChangeShipReq request;
                       request.set_shipid(test.refused ? 999 : 1);
                       return Profile()->UpdateSupportShip(&context, request, &reply);
                   }).code;
        }
        step.reset();
        EXPECT_EQ(code != 0, test.refused) << test.what;
        proto::InitData data = FetchStartData(session).reply;
        EXPECT_EQ(data.tutorialstep(), test.kept) << test.what;
        EXPECT_FALSE(data.tutorialclear()) << test.what;
    }

    // A finished tutorial stays finished, whatever a call reports.
    Session finished = NewPlayer();
    step = "5";
    EXPECT_EQ(FetchStartData(finished).code, 0);
    step.reset();
    proto::InitData data = FetchStartData(finished).reply;
    EXPECT_TRUE(data.tutorialclear());
    EXPECT_EQ(data.tutorialstep(), 16);
}

TEST_F(Server, SettingTheTutorialStepNeverMovesThePhase) {
    const struct {
        int32_t phase;
        int32_t step;
        bool refused;
        int32_t kept;
    } cases[] = {{9, 3, true, 9}, {9, 9, false, 9}, {9, 12, true, 9}, {0, 8, true, 0},
                 {0, 3, true, 0}, {7, 8, true, 7},  {0, 17, true, 0}, {4, -1, true, 4}};
    for (const auto& test : cases) {
        Session session = NewPlayer();
        SetTutorialPhase(session, test.phase);
        proto::TutorialStep request;
        request.set_step(test.step);
        int code = Run<proto::EmptyMessage>(&session, [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
                       return Profile()->SetTutorialStep(&context, request, &reply);
                   }).code;
        EXPECT_EQ(code != 0, test.refused) << test.phase << " to " << test.step;
        EXPECT_EQ(FetchStartData(session).reply.tutorialstep(), test.kept) << test.phase << " to " << test.step;
    }
}

TEST_F(Server, ScreenTutorialMaskOnlyGainsBits) {
    options.newAccountsFinished = false;
    Restart();
    Session session = NewPlayer();
    EXPECT_EQ(FetchStartData(session).reply.tutorialscreen(), 0);
    auto report = [&](int32_t mask) {
        proto::TutorialStep request;
        request.set_step(mask);
        return Run<proto::EmptyMessage>(&session,
                                        [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
                                            return Profile()->SetScreenTutorial(&context, request, &reply);
                                        })
            .code;
    };
    // Two reports sent before either was answered each carry only their own bit.
    ASSERT_EQ(report(2 | 16), 0);
    ASSERT_EQ(report(2 | 8), 0);
    EXPECT_EQ(FetchStartData(session).reply.tutorialscreen(), 2 | 8 | 16);
    EXPECT_NE(report(1 << 6), 0) << "no such screen tutorial";
    EXPECT_EQ(FetchStartData(session).reply.tutorialscreen(), 2 | 8 | 16);
}

TEST_F(Server, ClearingTheTutorialEndsItAndKeepsTheScreenTutorials) {
    for (int32_t phase : {4, 5, 15}) {
        Session session = NewPlayer();
        SetTutorialPhase(session, phase);
        // From no screen tutorial at all, since the mask only gains bits: what the clear leaves then shows.
        server->Game().state.Transaction(
            [&](Database& db) { Players::Update(db, session.playerId, "tutorial_screen", 0); });
        auto call = [&](auto method, auto request) {
            return Run<proto::EmptyMessage>(&session, [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
                return ((*Profile()).*method)(&context, request, &reply);
            });
        };
        proto::TutorialStep mask;
        mask.set_step(2 | 32);
        ASSERT_EQ(call(&proto::Profile::Stub::SetScreenTutorial, mask).code, 0);
        ASSERT_EQ(call(&proto::Profile::Stub::ClearTutorial, proto::EmptyMessage()).code, 0);
        ASSERT_EQ(call(&proto::Profile::Stub::ClearTutorial, proto::EmptyMessage()).code, 0) << "again";
        proto::InitData data = FetchStartData(session).reply;
        EXPECT_TRUE(data.tutorialclear()) << phase;
        EXPECT_EQ(data.tutorialstep(), 16) << phase;
        EXPECT_EQ(data.tutorialscreen(), 2 | 32) << phase;
    }
}

TEST_F(Server, TheTutorialEndsOnlyFromItsNameEntryOrItsLastPhase) {
    for (int32_t phase : {0, 2, 3, 6, 9, 10, 14}) {
        Session session = NewPlayer();
        SetTutorialPhase(session, phase);
        int code = Run<proto::EmptyMessage>(&session, [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
                       return Profile()->ClearTutorial(&context, proto::EmptyMessage(), &reply);
                   }).code;
        EXPECT_EQ(code, static_cast<int>(grpc::StatusCode::FAILED_PRECONDITION)) << phase;
        proto::InitData data = FetchStartData(session).reply;
        EXPECT_FALSE(data.tutorialclear()) << phase;
        EXPECT_EQ(data.tutorialstep(), phase);
    }
}

TEST_F(Server, ShopsInTheirPeriodAreListedWithTheirLineUps) {
    Session session = NewPlayer();
    Answer<proto::AllStoreResp> shops =
        Run<proto::AllStoreResp>(&session, [&](grpc::ClientContext& context, proto::AllStoreResp& reply) {
            return proto::Store::NewStub(channel)->AllStore(&context, proto::EmptyMessage(), &reply);
        });
    ASSERT_EQ(shops.code, 0);
    ASSERT_EQ(shops.reply.storelist_size(), 2) << "the ended and the switched-off shop are left out";
    const proto::StoreDetail& fixed = shops.reply.storelist(0);
    EXPECT_EQ(fixed.shoptype(), 1);
    EXPECT_EQ(fixed.tableid(), 10);
    EXPECT_EQ(fixed.boughtitems_size(), 0) << "a fixed line-up is the client's own goods table";
    const proto::StoreDetail& rotating = shops.reply.storelist(1);
    EXPECT_EQ(rotating.tableid(), 20);
    ASSERT_EQ(rotating.boughtitems_size(), 2);
    EXPECT_EQ(rotating.boughtitems(0).key(), 201);
    EXPECT_EQ(rotating.boughtitems(1).value(), 0);
    EXPECT_EQ(shops.reply.monthlypasslefttime(), 0);
}

TEST_F(Server, LaterFeaturesAnswerUnimplementedByName) {
    Session session = NewPlayer();
    grpc::ClientContext context;
    Authorize(context, session);
    proto::BossRushInfo reply;
    grpc::Status status = proto::BossRush::NewStub(channel)->BossRushStatus(&context, proto::EventReq(), &reply);
    EXPECT_EQ(status.error_code(), grpc::StatusCode::UNIMPLEMENTED);
    EXPECT_NE(status.error_message().find("BossRush/BossRushStatus"), std::string::npos) << status.error_message();
}

TEST_F(Server, TestFaultsFailStallAndCutAnswers) {
    Session session = NewPlayer();
    Faults& faults = server->Game().faults;
    faults.Set("Profile.FetchGameStartData", Fault{Fault::Kind::Fail, 14});
    EXPECT_EQ(FetchStartData(session).code, 14);
    EXPECT_EQ(FetchStartData(session).code, 0);

    faults.Set("Profile.ChangeUserName", Fault{Fault::Kind::Cut});
    EXPECT_EQ(ChangeName(*this, session, "切断").code, static_cast<int>(grpc::StatusCode::CANCELLED));
    EXPECT_EQ(FetchStartData(session).reply.playerprofile().playerinfo().name(), "切断");

    faults.Set("*", Fault{Fault::Kind::Stall, 0, 600});
    grpc::ClientContext context;
    Authorize(context, session);
    context.set_deadline(std::chrono::system_clock::now() + std::chrono::milliseconds(100));
    proto::InitData reply;
    grpc::Status status = Profile()->FetchGameStartData(&context, proto::GameStartReq(), &reply);
    EXPECT_EQ(status.error_code(), grpc::StatusCode::DEADLINE_EXCEEDED);
}

} // namespace
} // namespace zorvan::testing_server
