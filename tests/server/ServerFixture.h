#pragma once

// A local server in the test's own process on free loopback ports, over a small master database, with a TLS
// channel that trusts the server's root as the client does.

#include "protocol/StatusCode.h"
#include "protocol/player/account.grpc.pb.h"
#include "protocol/player/flag.grpc.pb.h"
#include "protocol/player/gacha.grpc.pb.h"
#include "protocol/player/profile.grpc.pb.h"
#include "protocol/player/special_auth.grpc.pb.h"
#include "server/app/LocalServer.h"

#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zorvan::testing_server {

/// A fresh empty folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// Writes a master database with the tables the server reads: ships 1, 7, 96, 165 and 203 (ship 1 wears
/// equipment 5001), the currencies and emblem 9901, two player levels, a two-day daily login bonus table (rows 11
/// and 12, coins 100 and 200), expedition harbor 3 (open) and 4 (after lane 1001), short messages 1 and 2 (from no
/// ship), 4 (from ship 7), 5 (from ship 1 at love 30) and 6 (from a special character once lane 1001 is cleared),
/// stories 1 and 2; missions 1 (daily, for logging in) and 3 (main, for level 1) complete at once, 2 (main, 99 ships)
/// out of reach and 4 (limited) long over, each paying coins.
void WriteMaster(const std::filesystem::path& file);

/// The identity of a logged-in player.
struct Session {
    std::string playerId;
    std::string token;
    std::string sessionToken;
};

/// What a call answered: its status code, the initial metadata and, on success, the reply.
template <typename Reply>
struct Answer {
    int code = 0;
    std::map<std::string, std::string> headers;
    Reply reply;
};

class ServerTest : public testing::Test {
public:
    void SetUp() override;
    /// The options of a server over a fresh folder and the shared master data, before it starts: a fixture that
    /// needs other master rows writes them between this and `Start`.
    void Configure();
    void TearDown() override;

    void Start();
    /// Stops the server and starts a new one over the same state and content.
    void Restart();

    /// The master data version of the content, which a current client holds.
    std::string DataVersion();

    /// A new account, its player and a first login.
    Session NewPlayer(const std::string& name = "試験提督");
    /// The five headers of a call after login, "step" while `step` holds one and "requestid" while `requestId` does.
    void Authorize(grpc::ClientContext& context, const Session& session);

    Answer<proto::GameStartResp> GameStart(const std::string& playerId, const std::string& token);
    Answer<proto::InitData> FetchStartData(const Session& session);

    /// Runs `call(context, reply)` with the session's headers (none when `session` is empty) and collects it.
    template <typename Reply, typename Call>
    Answer<Reply> Run(const Session* session, Call call) {
        grpc::ClientContext context;
        context.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(10));
        if (session != nullptr) {
            Authorize(context, *session);
        }
        Answer<Reply> answer;
        grpc::Status status = call(context, answer.reply);
        answer.code = StatusCodeOf(status);
        for (const auto& [key, value] : context.GetServerInitialMetadata()) {
            answer.headers.emplace(std::string(key.data(), key.size()), std::string(value.data(), value.size()));
        }
        return answer;
    }

    std::unique_ptr<proto::SpecialAuth::Stub> Auth() { return proto::SpecialAuth::NewStub(channel); }
    std::unique_ptr<proto::Profile::Stub> Profile() { return proto::Profile::NewStub(channel); }
    std::unique_ptr<proto::Account::Stub> AccountStub() { return proto::Account::NewStub(channel); }

    /// The first-play tutorial's step that calls report, when they report one.
    std::optional<std::string> step;
    /// The request id that calls carry, as the client's retries of one paying call do; none when empty.
    std::string requestId;
    /// Puts the player at `phase` of the first-play tutorial, unfinished, as the client would find it at login.
    void SetTutorialPhase(const Session& session, int32_t phase);

    TempFolder folder;
    LocalServer::Options options;
    std::unique_ptr<LocalServer> server;
    std::shared_ptr<grpc::Channel> channel;
};

} // namespace zorvan::testing_server
