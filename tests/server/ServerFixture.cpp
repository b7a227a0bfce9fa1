/*
 * Gives each test a server of its own, in the same process and over its own folder, with the calls
 * that server tests share. SetUp fills the options and the master database, then starts the server
 * and opens a TLS channel to the port it got. Calls go through Run, which attaches the login
 * headers when given a session, so a test starts the server, calls NewPlayer and then acts as that
 * session. A restart replaces server and channel together, while folder and options stay, and with
 * them the stored state.
 */
#include "ServerFixture.h"

#include "platform/Database.h"
#include "server/base/Versions.h"
#include "server/content/MasterData.h"
#include "server/game/Players.h"
#include "server/store/StateDatabase.h"

#include <fmt/format.h>

#include <random>

namespace zorvan::testing_server {

// Two 32-bit draws give sixteen hex digits, so test processes running side by side get different
// folders without coordinating. A collision would pass unnoticed, as create_directories accepts a
// folder that exists.
TempFolder::TempFolder() {
    std::random_device random;
    path = std::filesystem::temp_directory_path() / fmt::format("zorvan-server-test-{:08x}{:08x}", random(), random());
    std::filesystem::create_directories(path);
}

// The error_code overload keeps a failed removal from throwing out of the destructor, which would
// end the process. ServerTest declares its folder before the server, so the server is destroyed
// before its files are removed.
TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// The tables are made with plain CREATE TABLE, so the file must not hold them yet. Other fixtures
// extend them by ALTER TABLE and INSERT and rely on the ids and column order given here.
void WriteMaster(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    Database db(file.string(), Database::Mode::Create);
    db.Execute(R"sql(
CREATE TABLE Ship (Id INTEGER PRIMARY KEY, Rarity INT, ShipType INT, ActiveSkill INT, PassiveSkill1 INT,
                   PassiveSkill2 INT, DefaultEq1 INT, DefaultEq2 INT, DefaultEq3 INT, DefaultEq4 INT, DefaultEq5 INT);
INSERT INTO Ship VALUES (1, 2, 1, 101, 0, 0, 5001, 0, 0, 0, 0), (7, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0),
                        (96, 4, 5, 102, 103, 0, 0, 0, 0, 0, 0), (165, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0),
                        (203, 5, 8, 0, 0, 0, 0, 0, 0, 0, 0);
CREATE TABLE Item (Id INTEGER PRIMARY KEY, Type INT, "Limit" INT);
INSERT INTO Item VALUES (1001, 1, 0), (1003, 1, 0), (1201, 1, 0), (1301, 1, 0), (1401, 1, 0), (1801, 1, 0),
                        (9901, 99, 1);
CREATE TABLE Player (Id INTEGER PRIMARY KEY, Level INT, StartExp INT, MaxAp INT, MaxCost INT, MaxSp INT, EndExp INT);
INSERT INTO Player VALUES (1, 1, 0, 100, 20, 50, 100), (2, 2, 100, 110, 22, 55, 300);
CREATE TABLE LoginBonus (Id INTEGER PRIMARY KEY, Type INT, TableId INT, ItemType INT, ItemId INT, Num INT,
                         StartTime TEXT, EndTime TEXT, Day INT);
INSERT INTO LoginBonus VALUES (11, 1, 1, 2, 1201, 100, '', '', 1), (12, 1, 1, 2, 1201, 200, '', '', 2);
CREATE TABLE Expedition (Id INTEGER PRIMARY KEY, HarborId INT, DependentBattleId INT, IsAvailable INT);
INSERT INTO Expedition VALUES (1, 3, 0, 1), (2, 3, 0, 1), (3, 4, 1001, 1), (4, 5, 0, 0);
CREATE TABLE Equipment (Id INTEGER PRIMARY KEY);
INSERT INTO Equipment VALUES (5001);
CREATE TABLE ShortMessage (Id INTEGER PRIMARY KEY, ShipId INT, TriggerLp INT, TriggerMapId INT);
INSERT INTO ShortMessage VALUES (1, 0, 0, 0), (2, 0, 0, 0), (4, 7, 0, 0), (5, 1, 30, 0), (6, 9001, 0, 1001);
CREATE TABLE Story (Id INTEGER PRIMARY KEY, Value INT, Param2 INT);
INSERT INTO Story VALUES (1, 0, 0), (2, 0, 0), (3, 50, 1801);
CREATE TABLE Shop (Id INTEGER PRIMARY KEY, ShopType INT, TableId INT, AutoReloadTime INT, StartTime TEXT,
                   EndTime TEXT, IsAvailable INT, ReloadLimits INT, CoinId INT, CoinValue INT);
INSERT INTO Shop VALUES (1, 1, 10, 0, '', '', 1, 0, 0, 0), (2, 4, 20, 3600, '', '', 1, 2, 1003, 50),
                        (3, 7, 30, 0, '2020/01/01 00:00:00', '2020/02/01 00:00:00', 1, 0, 0, 0),
                        (4, 10, 40, 0, '', '', 0, 0, 0, 0);
CREATE TABLE ShopTable (Id INTEGER PRIMARY KEY, TableId INT, GoodsType INT, GoodsId INT, Num INT, Stock INT,
                        CoinId INT, CoinValue INT, Discount INT, IapId TEXT);
INSERT INTO ShopTable VALUES (101, 10, 2, 1801, 10, 5, 1003, 150, 10, ''),
                             (102, 10, 2, 1003, 100, 0, 0, 480, 0, 'zorvan.crystal100'),
                             (103, 10, 2, 1003, 500, 0, 0, 2000, 0, 'zorvan.crystal500'),
                             (201, 20, 2, 1801, 1, 1, 1201, 100, 0, ''),
                             (202, 20, 2, 1801, 1, 0, 1001, 13500, 99, ''), (301, 30, 2, 1801, 1, 0, 1201, 1, 0, '');
CREATE TABLE Quest (Id INTEGER PRIMARY KEY, Type INT, ConditionType INT, Value INT, Param1 INT, Award1Id INT,
                    Award1Type INT, Award1Value INT, StartTime TEXT, EndTime TEXT, IsAvailable INT);
INSERT INTO Quest VALUES (1, 3, 6, 1, 0, 1201, 2, 100, '', '', 1), (2, 1, 3, 99, 0, 1201, 2, 1000, '', '', 1),
                         (3, 1, 4, 1, 0, 1201, 2, 50, '', '', 1), (4, 5, 6, 1, 0, 1201, 2, 7, '2000/01/01 00:00:00',
                         '2000/12/31 23:59:59', 1);
)sql");
}

void ServerTest::SetUp() {
    Configure();
    Start();
}

// Port 0 leaves the choice of a free port to the system. The real number is known only once the
// server runs, which is why Start asks for GamePort.
void ServerTest::Configure() {
    options.data = folder.Path() / "data";
    options.content = folder.Path() / "content";
    options.port = 0;
    options.contentPort = 0;
    options.roomPort = 0;
    options.newAccountsFinished = true;
    WriteMaster(options.content / "ZorvanMasterData.db");
}

void ServerTest::TearDown() {
    channel.reset();
    server.reset();
}

// The server's own root certificate becomes the only root the channel trusts, so both it and the
// port are taken from the server just started.
void ServerTest::Start() {
    server = std::make_unique<LocalServer>(options);
    server->Start();
    grpc::SslCredentialsOptions tls;
    tls.pem_root_certs = server->RootCertificate();
    channel = grpc::CreateChannel(fmt::format("127.0.0.1:{}", server->GamePort()), grpc::SslCredentials(tls));
}

// The old channel goes first, as the new server need not get the same port. Players and sessions
// carry over because the options still name the same data folder.
void ServerTest::Restart() {
    channel.reset();
    server.reset();
    Start();
}

std::string ServerTest::DataVersion() {
    return server->Game().master.Current()->version;
}

// gRPC accepts only lower-case metadata keys. An unset step or an empty requestId sends no header
// at all; once set, both go with every later call that has a session until the test clears them.
void ServerTest::Authorize(grpc::ClientContext& context, const Session& session) {
    context.AddMetadata("playerid", session.playerId);
    context.AddMetadata("sessiontoken", session.sessionToken);
    context.AddMetadata("appver", Versions::DefaultAppVersion);
    context.AddMetadata("dataver", DataVersion());
    context.AddMetadata("platform", "0");
    if (step) {
        context.AddMetadata("step", *step);
    }
    if (!requestId.empty()) {
        context.AddMetadata("requestid", requestId);
    }
}

void ServerTest::SetTutorialPhase(const Session& session, int32_t phase) {
    server->Game().state.Transaction([&](Database& db) {
        Players::Update(db, session.playerId, "tutorial_clear", 0);
        Players::Update(db, session.playerId, "tutorial_step", phase);
    });
}

Answer<proto::GameStartResp> ServerTest::GameStart(const std::string& playerId, const std::string& token) {
    proto::TokenInfo request;
    request.set_playerid(playerId);
    request.set_token(token);
    request.set_appver(Versions::DefaultAppVersion);
    request.set_dataver(DataVersion());
    // There is no session yet, so the versions travel in the request body and Run adds no headers.
    return Run<proto::GameStartResp>(nullptr, [&](grpc::ClientContext& context, proto::GameStartResp& reply) {
        return Auth()->GameStart(&context, request, &reply);
    });
}

Answer<proto::InitData> ServerTest::FetchStartData(const Session& session) {
    return Run<proto::InitData>(&session, [&](grpc::ClientContext& context, proto::InitData& reply) {
        return Profile()->FetchGameStartData(&context, proto::GameStartReq(), &reply);
    });
}

// Creates the account, names its player, then logs in, which yields the session token. Failures
// use EXPECT because the ASSERT macros return without a value and do not compile in a function
// that returns one.
Session ServerTest::NewPlayer(const std::string& name) {
    auto created = Run<proto::GameStartResp>(nullptr, [&](grpc::ClientContext& context, proto::GameStartResp& reply) {
        return Auth()->NewUser(&context, proto::EmptyMessage(), &reply);
    });
    EXPECT_EQ(created.code, 0);
    proto::CreatePlayerReq request;
    request.set_name(name);
    request.set_playerid(created.reply.playerid());
    auto player =
        Run<proto::PlayerStatusResp>(nullptr, [&](grpc::ClientContext& context, proto::PlayerStatusResp& reply) {
            return Auth()->CreatePlayer(&context, request, &reply);
        });
    EXPECT_EQ(player.code, 0);
    auto login = GameStart(created.reply.playerid(), created.reply.token());
    EXPECT_EQ(login.code, 0);
    return Session{login.reply.playerid(), login.reply.token(), login.reply.sessiontoken()};
}

} // namespace zorvan::testing_server
