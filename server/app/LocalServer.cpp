#include "server/app/LocalServer.h"

#include "core/AtomicFile.h"
#include "core/Log.h"
#include "server/app/SettingsFile.h"
#include "server/base/PrivateFiles.h"
#include "server/base/ReceiptSigning.h"
#include "server/base/Secrets.h"
#include "server/content/ContentNode.h"
#include "server/content/MasterData.h"
#include "server/control/ControlPort.h"
#include "server/game/GameServer.h"
#include "server/game/Seeds.h"
#include "server/game/TlsCertificate.h"
#include "server/room/RoomServer.h"
#include "server/store/StateDatabase.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvan {

namespace {

bool IsWildcard(const std::string& host) {
    return host == "0.0.0.0" || host == "::" || host.empty();
}

std::string UrlHost(const std::string& host) {
    return host.find(':') != std::string::npos ? "[" + host + "]" : host;
}

} // namespace

LocalServer::LocalServer(Options options) : options(std::move(options)) {}

LocalServer::~LocalServer() {
    Stop();
}

std::string LocalServer::ClientHost() const {
    return IsWildcard(options.host) ? "127.0.0.1" : options.host;
}

void LocalServer::Start() {
    PrivateFiles::Folder(options.data);
    if (!std::filesystem::is_directory(options.content)) {
        Log::Warning("[Server] The content folder {} does not exist; the content node serves nothing",
                     options.content.string());
    }
    state = std::make_unique<StateDatabase>((options.data / "state.db").string());
    master = std::make_unique<MasterData>((options.content / ContentLayout::MasterFileName).string());
    // Built in place: the options hold an atomic, which does not copy.
    // New releases of packages (a test's) go beside the server's data, never into the content folder.
    const std::filesystem::path releases = options.data / "releases";
    game.reset(new GameContext{*state, *master, clock, faults, versions, GameOptions{options.newAccountsFinished},
                               notices, options.content, releases});
    // The store's signing key lies in the server's folder, which only the store reads; what the game server and the
    // client's settings get of it cannot sign. Earlier servers kept a key that both sides shared.
    storeKey = std::make_unique<ReceiptSigner>(ReceiptSigner::LoadOrCreate(options.data / "store-signing.pem"));
    std::error_code stale;
    std::filesystem::remove(options.data / "receipt.key", stale);
    game->options.receiptPublicKey = storeKey->PublicKeyPem();
    // The device's user on the store, which the Appstore names in its receipts.
    storeUserId = "amzn1.account.LOCAL" + Secrets::RandomHex(8);
    std::shared_ptr<const MasterSnapshot> snapshot = master->Current();
    state->Transaction([&](Database& db) { Seeds::Ensure(db, *snapshot, clock.Now()); });

    std::vector<std::string> names = {"localhost", "127.0.0.1", "::1"};
    if (!IsWildcard(options.host) && std::find(names.begin(), names.end(), options.host) == names.end()) {
        names.push_back(options.host);
    }
    TlsCertificate tls = TlsCertificate::LoadOrCreate(options.data / "tls", names);
    rootCertificate = tls.rootPem;
    // The stand-in weather service wants a key like the real one; each server makes its own.
    weatherAppKey = Secrets::RandomHex(16);

    gameServer = std::make_unique<GameServer>(*game);
    gamePort = gameServer->Start(options.host, options.port, tls);
    ContentLayout layout(
        options.content, [this] { return versions.AppVersion(); },
        [this] { return versions.DataVersion(master->Current()->version); }, releases);
    contentNode = std::make_unique<ContentNode>(std::move(layout), clock, faults, notices, storeKey.get());
    contentPort = contentNode->Start(options.host, options.contentPort);
    roomServer = std::make_unique<RoomServer>(
        options.roomBattleId, [this](int32_t ship) { return master->Current()->FindShip(ship) != nullptr; });
    roomPort = roomServer->Start(options.host, options.roomPort);
    if (options.testControl) {
        control = std::make_unique<ControlPort>(*game, PackageRelease(options.content, releases));
        controlPort = control->Start(options.controlPort);
    }
    if (options.settingsFile) {
        WriteSettingsFile(*options.settingsFile, ClientSettings());
    }
}

void LocalServer::Stop() {
    if (control) {
        control->Stop();
    }
    if (roomServer) {
        roomServer->Stop();
    }
    if (contentNode) {
        contentNode->Stop();
    }
    if (gameServer) {
        gameServer->Stop();
    }
}

std::vector<std::pair<std::string, std::string>> LocalServer::ClientSettings() const {
    std::string node = fmt::format("http://{}:{}", UrlHost(ClientHost()), contentPort);
    std::filesystem::path clientData = options.settingsFile && options.settingsFile->has_parent_path()
                                           ? options.settingsFile->parent_path() / "client"
                                           : std::filesystem::path("client");
    return {
        {"Environment", "Production"},
        {"ServerHost", ClientHost()},
        // The same server under another name: the client tells the two apart by address, and checks the
        // maintenance notice only while it does not talk to the review server.
        {"ReviewServerHost", ClientHost() == "localhost" ? "127.0.0.1" : "localhost"},
        {"UseSSL", "true"},
        {"AppIdentifier", options.amazonStore ? "jp.zorvan.navy.amazon" : "jp.zorvan.navy"},
        {"AppVersion", versions.AppVersion()},
        {"StoreUrl", node + "/web/store.html"},
        {"AmazonStoreUrl", node + "/web/store.html"},
        {"CdnNode0", node + "/cdn0"},
        {"CdnNode1", node + "/cdn1"},
        {"NoticeHost", node + "/notice"},
        {"WebHost", node + "/web"},
        {"RoomServerAddress", fmt::format("{}:{}", UrlHost(ClientHost()), roomPort)},
        {"WeatherEndpoint", node},
        {"WeatherAppKey", weatherAppKey},
        // The install tracking service's pairs of a sample store build; no such service answers here.
        {"TrackingAppId", "10001"},
        {"TrackingAppKey", "5f0c8a3e91d24b7a8e6f1c2d3b4a5968"},
        {"AmazonTrackingAppId", "10002"},
        {"AmazonTrackingAppKey", "a1b2c3d4e5f60718293a4b5c6d7e8f90"},
        {"RootCertificates", rootCertificate},
        // The local store that stands in for the app stores' purchase service: where it sells, and who the device's
        // user there is. It signs on the server's side; nothing here can sign.
        {"PurchaseStoreUrl", node + "/store/purchase"},
        {"PurchaseStoreUserId", storeUserId},
        {"PersistentDataPath", std::filesystem::absolute(clientData).string()},
    };
}

} // namespace zorvan
