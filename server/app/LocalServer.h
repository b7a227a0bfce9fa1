#pragma once

#include "server/base/Faults.h"
#include "server/base/Notices.h"
#include "server/base/ServerClock.h"
#include "server/base/Versions.h"
#include "server/game/GameContext.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace zorvan {

class ContentNode;
class ControlPort;
class GameServer;
class ReceiptSigner;
class RoomServer;
class MasterData;
class StateDatabase;

/// The whole local server in one process: the game server, the content node, the lockstep room relay and, for
/// tests, the control port.
class LocalServer {
public:
    struct Options {
        std::filesystem::path data;    ///< the server's state: the database and the TLS identity
        std::filesystem::path content; ///< the built content to serve
        std::string host = "127.0.0.1";
        int port = 50051;           ///< the game server; the client always connects to 50051
        int contentPort = 50052;    ///< the content node
        int roomPort = 50053;       ///< the room relay, in plaintext; beside the game server, so not on 50051
        int roomBattleId = 1030107; ///< the stage named in the rooms' load order, the one the client plays
        std::optional<std::filesystem::path> settingsFile;
        /// A development choice: new accounts skip the first-play tutorial and start with a fleet.
        bool newAccountsFinished = false;
        bool testControl = false;
        int controlPort = 0;
        /// The client's settings name a build for the Amazon store, whose purchases the local store then makes.
        bool amazonStore = false;
    };

    explicit LocalServer(Options options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// Opens the state, starts every server and writes the settings file. Throws when something cannot start.
    void Start();
    void Stop();

    int GamePort() const { return gamePort; }
    int ContentPort() const { return contentPort; }
    int RoomPort() const { return roomPort; }
    /// 0 when the control port is not open.
    int ControlPortNumber() const { return controlPort; }
    /// The address clients use: the host, or loopback when the server listens on every address.
    std::string ClientHost() const;
    const std::string& RootCertificate() const { return rootCertificate; }
    /// The settings the client reads, by name.
    std::vector<std::pair<std::string, std::string>> ClientSettings() const;

    /// The shared state, for tests that steer the server in-process.
    GameContext& Game() { return *game; }

private:
    Options options;
    ServerClock clock;
    Faults faults;
    Notices notices;
    Versions versions;
    std::unique_ptr<StateDatabase> state;
    std::unique_ptr<MasterData> master;
    std::unique_ptr<GameContext> game;
    /// The local store's key; the game server has only its public half.
    std::unique_ptr<ReceiptSigner> storeKey;
    std::unique_ptr<GameServer> gameServer;
    std::unique_ptr<ContentNode> contentNode;
    std::unique_ptr<RoomServer> roomServer;
    std::unique_ptr<ControlPort> control;
    std::string rootCertificate;
    std::string weatherAppKey;
    std::string storeUserId;
    int gamePort = 0;
    int contentPort = 0;
    int roomPort = 0;
    int controlPort = 0;
};

} // namespace zorvan
