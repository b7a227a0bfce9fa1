/*
 * Keeps the build settings in one process-wide object and answers the getters and address builders
 * from it. `Build` turns raw settings into that object, deriving some fields from others;
 * `Configure` swaps in a whole new one, and the content node setters change just its index.
 * `CheckSettings` stands apart: it inspects a `Settings` and reports problems without touching the
 * shared object. Addresses are put together anew on each call, so they follow the node chosen at
 * that moment.
 */
#include "framework/GameDefine.h"

#include "core/Log.h"
#include "core/SafePath.h"
#include "framework/StoreSettings.h"

#include <fmt/format.h>

namespace zorvan {

namespace {

constexpr std::string_view GameServerPort = "50051";

struct BuildSettings {
    Env environment = Env::Production;
    std::string serverAddress;
    std::string reviewServerAddress;
    std::string roomServerAddress;
    bool useSSL = true;
    bool isAmazon = false;
    std::string appUrl;
    std::string reviewPostfix;
    std::vector<std::string> cdns;
    int cdnIndex = 0;
    std::string masterDataRoot;
    std::string rootCertificates;
    std::string tlsTargetName;
    std::string noticeHost;
    std::string webHost;
    std::string weatherEndpoint;
    std::string weatherAppKey;
    std::string purchaseStoreUrl;
    std::string purchaseStoreUserId;
    std::string trackingAppId;
    std::string trackingAppKey;
    std::string applicationVersion;
    std::string persistentDataPath;
};

// The builders add their own "/" after a stored root, so roots are kept without one. Strips
// repeated slashes too: "a//" becomes "a", and "/" becomes empty.
std::string WithoutTrailingSlash(std::string address) {
    while (!address.empty() && address.back() == '/') {
        address.pop_back();
    }
    return address;
}

// The match is exact and case-sensitive: "qa" is unknown, so it logs the warning and yields
// Production.
Env ParseEnv(const std::string& name) {
    if (name == "Develop") {
        return Env::Develop;
    }
    if (name == "QA") {
        return Env::QA;
    }
    if (name != "Production") {
        Log::Warning("[GameDefine] Unknown environment \"{}\", using Production", name);
    }
    return Env::Production;
}

// Checks nothing beyond the environment name. `isAmazon` must be set before the review postfix,
// store address and tracking pair, which are chosen by it.
BuildSettings Build(const Settings& settings) {
    BuildSettings s;
    s.environment = ParseEnv(settings.GetString("Environment", "Production"));
    // The setting holds a host alone and the port is added here: "game" becomes "game:50051".
    s.serverAddress = fmt::format("{}:{}", settings.GetString("ServerHost"), GameServerPort);
    s.reviewServerAddress = fmt::format("{}:{}", settings.GetString("ReviewServerHost"), GameServerPort);
    // Unlike the two hosts above, this setting carries its own port; when given, it replaces host
    // and port together.
    s.roomServerAddress =
        settings.GetString("RoomServerAddress", fmt::format("{}:{}", settings.GetString("ServerHost"), GameServerPort));
    s.useSSL = settings.GetBool("UseSSL", true);
    // A case-sensitive substring test: the identifier needs "amazon" somewhere in it, in lower
    // case.
    s.isAmazon =
        GameDefine::Platform == "Android" && settings.GetString("AppIdentifier").find("amazon") != std::string::npos;
    s.appUrl = settings.GetString("StoreUrl");
    s.reviewPostfix = s.isAmazon ? "amazon" : "android";
    // Both entries are stored even when one is empty, so after `Build` the node index wraps over
    // two nodes.
    s.cdns = {WithoutTrailingSlash(settings.GetString("CdnNode0")),
              WithoutTrailingSlash(settings.GetString("CdnNode1"))};
    if (s.isAmazon) {
        s.appUrl = settings.GetString("AmazonStoreUrl");
    }
    s.masterDataRoot = WithoutTrailingSlash(settings.GetString("MasterDataRoot"));
    s.rootCertificates = settings.GetString("RootCertificates");
    s.tlsTargetName = settings.GetString("TlsTargetName");
    s.noticeHost = WithoutTrailingSlash(settings.GetString("NoticeHost"));
    s.webHost = WithoutTrailingSlash(settings.GetString("WebHost"));
    s.weatherEndpoint = WithoutTrailingSlash(settings.GetString("WeatherEndpoint"));
    s.weatherAppKey = settings.GetString("WeatherAppKey");
    s.purchaseStoreUrl = settings.GetString("PurchaseStoreUrl");
    s.purchaseStoreUserId = settings.GetString("PurchaseStoreUserId");
    // The tracking service's pair of this store build: the Amazon store's own, or the one of all other builds.
    s.trackingAppId = settings.GetString(s.isAmazon ? "AmazonTrackingAppId" : "TrackingAppId");
    s.trackingAppKey = settings.GetString(s.isAmazon ? "AmazonTrackingAppKey" : "TrackingAppKey");
    s.applicationVersion = settings.GetString("AppVersion");
    s.persistentDataPath = settings.GetString("PersistentDataPath");
    return s;
}

// Built on first use, whichever function comes first; even a first `Configure` fills it from empty
// memory settings before overwriting it. The object itself is never replaced, so a reference from
// a getter stays bound and shows the new value after `Configure`, while a view or pointer into the
// old text may dangle.
BuildSettings& Current() {
    static BuildSettings settings = Build(MemorySettings());
    return settings;
}

// With two nodes, -3 leaves remainder -1, and (-1 + 2) % 2 gives node 1. A count of zero returns 0
// before the remainder would divide by zero.
int Wrap(int index, size_t count) {
    int n = static_cast<int>(count);
    // A stored index may be negative; the remainder of C++ keeps the sign, so bring it back into range.
    return n == 0 ? 0 : ((index % n) + n) % n;
}

} // namespace

// The spellings match those `ParseEnv` accepts, so a valid setting reappears unchanged in content
// paths. The last return covers integers cast to `Env` that match no member.
std::string_view EnvName(Env env) {
    switch (env) {
    case Env::Develop:
        return "Develop";
    case Env::QA:
        return "QA";
    case Env::Production:
        return "Production";
    }
    return "Production";
}

// Channels are the hex bytes of `FontColorHex` divided by 255: index 1 is #003C64, so 0x3C = 60
// gives 60 / 255 = 0.23529412. Change both tables together.
const std::map<int, glm::vec4>& GameDefine::FontColors() {
    static const std::map<int, glm::vec4> colors{
        {0, {1.0f, 1.0f, 1.0f, 1.0f}},
        {1, {0.0f, 0.23529412f, 0.39215687f, 1.0f}},
        {2, {0.84313726f, 1.0f, 0.8235294f, 1.0f}},
        {3, {1.0f, 0.9019608f, 0.5882353f, 1.0f}},
        {4, {0.0f, 1.0f, 1.0f, 1.0f}},
        {5, {0.9411765f, 0.11764706f, 0.13725491f, 1.0f}},
        {6, {1.0f, 0.6862745f, 0.23529412f, 1.0f}},
    };
    return colors;
}

const std::map<int, std::string>& GameDefine::FontColorHex() {
    static const std::map<int, std::string> hex{
        {0, "#FFFFFF"}, {1, "#003C64"}, {2, "#d7ffd2"}, {3, "#FFE696"}, {4, "#00FFFF"}, {5, "#F01E23"}, {6, "#FFAF3C"},
    };
    return hex;
}

const std::vector<std::pair<int32_t, int32_t>>& GameDefine::EquipmentExpItem() {
    static const std::vector<std::pair<int32_t, int32_t>> items{
        {4301, 50}, {4302, 100}, {4303, 200}, {4304, 400}, {4305, 800}};
    return items;
}

// Has the same ids in the same order as `EquipmentExpItem`. Larger items cost less per point: 4301
// gives 50 for 50 coins, 4305 gives 800 for 150.
const std::vector<std::pair<int32_t, int32_t>>& GameDefine::EquipmentExpItemCost() {
    static const std::vector<std::pair<int32_t, int32_t>> costs{
        {4301, 50}, {4302, 75}, {4303, 100}, {4304, 125}, {4305, 150}};
    return costs;
}

// Gathers every problem instead of stopping at the first, so one run shows all that needs
// correcting.
std::vector<std::string> GameDefine::CheckSettings(const Settings& settings) {
    std::vector<std::string> problems;
    // Blank text counts as missing. Returning nothing in that case makes the format checks skip
    // the key, so it is reported once rather than twice. A present value comes back untrimmed.
    auto required = [&](std::string_view key) -> std::optional<std::string> {
        std::optional<std::string> value = settings.Find(key);
        if (!value || value->find_first_not_of(" \t\r\n") == std::string::npos) {
            problems.push_back(fmt::format("setting \"{}\" is missing", key));
            return std::nullopt;
        }
        return value;
    };
    // An absent value passes, since `required` has reported it already. Only the lower-case scheme
    // prefix is tested, not the rest of the address.
    auto address = [&](std::string_view key, const std::optional<std::string>& value) {
        if (value && !value->starts_with("http://") && !value->starts_with("https://")) {
            problems.push_back(fmt::format("setting \"{}\" must be an http or https address, not \"{}\"", key, *value));
        }
    };
    // Refusing "/" catches an address with a scheme or path where a bare host is needed, because
    // `Build` appends the port directly.
    auto host = [&](std::string_view key) {
        std::optional<std::string> value = required(key);
        if (value && value->find_first_of("/ ") != std::string::npos) {
            problems.push_back(fmt::format("setting \"{}\" must be a host name, not \"{}\"", key, *value));
        }
    };
    // A missing environment is fine, as `Build` then uses Production. An unknown one is a problem
    // here, though `ParseEnv` would only warn and carry on.
    if (std::optional<std::string> env = settings.Find("Environment");
        env && *env != "Develop" && *env != "QA" && *env != "Production") {
        problems.push_back(fmt::format("setting \"Environment\" must be Develop, QA or Production, not \"{}\"", *env));
    }
    host("ServerHost");
    host("ReviewServerHost");
    std::optional<std::string> ssl = settings.Find("UseSSL");
    if (ssl && *ssl != "true" && *ssl != "false" && *ssl != "1" && *ssl != "0") {
        problems.push_back(fmt::format("setting \"UseSSL\" must be true or false, not \"{}\"", *ssl));
    }
    // Certificates are needed only with TLS on, and the default of true matches `Build`. The test
    // looks for the PEM markers and does not parse what lies between them.
    if (settings.GetBool("UseSSL", true)) {
        std::optional<std::string> roots = required("RootCertificates");
        if (roots && (roots->find("-----BEGIN CERTIFICATE-----") == std::string::npos ||
                      roots->find("-----END CERTIFICATE-----") == std::string::npos)) {
            problems.push_back("setting \"RootCertificates\" must hold PEM certificates");
        }
    }
    required("AppIdentifier");
    required("AppVersion");
    for (std::string_view key : {"StoreUrl", "AmazonStoreUrl", "CdnNode0", "CdnNode1", "NoticeHost"}) {
        address(key, required(key));
    }
    // May be absent or empty, because `MasterDataUrl` then falls back to the current content node.
    if (std::optional<std::string> root = settings.Find("MasterDataRoot"); root && !root->empty()) {
        address("MasterDataRoot", root);
    }
    required("PersistentDataPath");
    return problems;
}

// `Build` never sets `cdnIndex`, so the fresh object brings it back to its initial 0.
void GameDefine::Configure(const Settings& settings) {
    Current() = Build(settings);
}

Env GameDefine::Environment() {
    return Current().environment;
}
const std::string& GameDefine::ServerAddress() {
    return Current().serverAddress;
}
const std::string& GameDefine::ReviewServerAddress() {
    return Current().reviewServerAddress;
}
const std::string& GameDefine::RoomServerAddress() {
    return Current().roomServerAddress;
}
bool GameDefine::UseSSL() {
    return Current().useSSL;
}
bool GameDefine::IsAmazon() {
    return Current().isAmazon;
}
const std::string& GameDefine::AppUrl() {
    return Current().appUrl;
}
const std::string& GameDefine::ReviewPostfix() {
    return Current().reviewPostfix;
}
const std::vector<std::string>& GameDefine::CDNs() {
    return Current().cdns;
}
const std::string& GameDefine::MasterDataRoot() {
    return Current().masterDataRoot;
}
const std::string& GameDefine::RootCertificates() {
    return Current().rootCertificates;
}
const std::string& GameDefine::TlsTargetName() {
    return Current().tlsTargetName;
}
const std::string& GameDefine::ApplicationVersion() {
    return Current().applicationVersion;
}
const std::string& GameDefine::WebHost() {
    return Current().webHost;
}

const std::string& GameDefine::PersistentDataPath() {
    return Current().persistentDataPath;
}

std::string GameDefine::GACHA_BANNER_PATH(int id) {
    return fmt::format("UI/GachaBanner/{}", id);
}
std::string GameDefine::TUTORIAL_PATH(std::string_view screenName) {
    return fmt::format("ZorvanPrefabs/ScreenTutorial/{}", screenName);
}
std::string GameDefine::LOGINBONUS_BANNER_PATH(int id) {
    return fmt::format("UI/LoginBonusBanner/{}", id);
}
std::string GameDefine::VoiceAcbName(int shipId) {
    return fmt::format("Voice/{}.acb", shipId);
}
std::string GameDefine::VoiceAwbName(int shipId) {
    return fmt::format("Voice/{}.awb", shipId);
}
std::string GameDefine::BattleVoiceAcbName(int shipId) {
    return fmt::format("BattleVoice/{}.acb", shipId);
}
std::string GameDefine::BattleVoiceAwbName(int shipId) {
    return fmt::format("BattleVoice/{}.awb", shipId);
}
std::string GameDefine::ConversationVoiceAcbName(int conversationId) {
    return fmt::format("ConversationVoice/{}.acb", conversationId);
}
std::string GameDefine::ConversationVoiceAwbName(int conversationId) {
    return fmt::format("ConversationVoice/{}.awb", conversationId);
}

// The trailing slash is stripped first, so "/data/" gives the folder "/data/Sound". Callers must
// handle an empty result, which means there is no path to write to.
std::optional<std::string> GameDefine::SoundSavePath(std::string_view fileName) {
    std::optional<std::string> path =
        JoinUnder(fmt::format("{}/Sound", WithoutTrailingSlash(Current().persistentDataPath)), fileName);
    if (!path) {
        Log::Warning("[GameDefine] Refused sound file name \"{}\"", fileName);
    }
    return path;
}

// Also true for an unrecognised environment name, which `ParseEnv` maps to Production.
bool GameDefine::IsProduction() {
    return Current().environment == Env::Production;
}

// Compares the whole text, port included: the review host without ":50051" does not match.
bool GameDefine::IsReview(std::string_view currentServerAddress) {
    return currentServerAddress == Current().reviewServerAddress;
}

const std::string& GameDefine::WeatherEndpoint() {
    return Current().weatherEndpoint;
}

const std::string& GameDefine::WeatherAppKey() {
    return Current().weatherAppKey;
}

// Defined in this file because the values live in the file-local object behind `Current`.
const std::string& StoreSettings::Url() {
    return Current().purchaseStoreUrl;
}

const std::string& StoreSettings::UserId() {
    return Current().purchaseStoreUserId;
}

const std::string& GameDefine::TrackingAppId() {
    return Current().trackingAppId;
}

const std::string& GameDefine::TrackingAppKey() {
    return Current().trackingAppKey;
}

// The time stamp makes the address differ from one second to the next, so a cached older copy is
// not matched.
std::string GameDefine::MaintenanceUrl(int64_t clientTimeStamp) {
    return fmt::format("{}/maintenance.txt?t={}", Current().noticeHost, clientTimeStamp);
}

std::string GameDefine::ReviewUrl(int64_t clientTimeStamp) {
    return fmt::format("{}/review_{}.txt?t={}", Current().noticeHost, Current().reviewPostfix, clientTimeStamp);
}

// Returns a copy, so the text outlives a later switch or `Configure`. Empty when there are no
// nodes.
std::string GameDefine::CDN() {
    const BuildSettings& s = Current();
    return s.cdns.empty() ? std::string() : s.cdns[static_cast<size_t>(Wrap(s.cdnIndex, s.cdns.size()))];
}

int GameDefine::CDNIndex() {
    return Current().cdnIndex;
}

// Stores the wrapped value, so `CDNIndex` may return another number than was set: 5 with two nodes
// reads back as 1.
void GameDefine::SetCDNIndex(int index) {
    Current().cdnIndex = Wrap(index, Current().cdns.size());
}

// From node 1 of two, the next index 2 wraps to 0, so repeated calls cycle through the nodes.
void GameDefine::SwitchCDN(std::optional<int> index) {
    BuildSettings& s = Current();
    s.cdnIndex = Wrap(index ? *index : s.cdnIndex + 1, s.cdns.size());
}

// A configured root replaces only the front part; environment and version follow in both cases.
// With such a root, switching nodes has no effect on this address.
std::string GameDefine::MasterDataUrl(std::string_view version) {
    const BuildSettings& s = Current();
    std::string root = s.masterDataRoot.empty() ? fmt::format("{}/Master", CDN()) : s.masterDataRoot;
    return fmt::format("{}/{}/{}/ZorvanMasterData.db", root, EnvName(s.environment), EscapeUrlComponent(version));
}

// Keyed by the application version, for example Bundle/QA/1.2/Android under the current node. Text
// kept from an earlier call still points at the node of that time.
std::string GameDefine::BundleRoot() {
    const BuildSettings& s = Current();
    return fmt::format("{}/Bundle/{}/{}/{}", CDN(), EnvName(s.environment), EscapeUrlComponent(s.applicationVersion),
                       Platform);
}

// Integer division keeps the address the same for a whole minute: 119 gives 1, 120 gives 2.
// Requests within that minute can share a cached copy.
std::string GameDefine::ManifestUrl(int64_t clientTimeStamp) {
    return fmt::format("{}/Parcels?t={}", BundleRoot(), clientTimeStamp / 60);
}

std::string GameDefine::StoryUrl() {
    return fmt::format("{}/story", BundleRoot());
}

std::string GameDefine::SoundDataUrl(std::string_view name, std::optional<std::string_view> version,
                                     int64_t clientTimeStamp) {
    // A given version keeps the address stable until the version changes. An empty version still
    // counts as given and leaves "v=" without a value.
    std::string v = version ? EscapeUrlComponent(*version) : fmt::format("{}", clientTimeStamp);
    return fmt::format("{}/Sound/{}?v={}", CDN(), EscapeUrlPath(name), v);
}

} // namespace zorvan
