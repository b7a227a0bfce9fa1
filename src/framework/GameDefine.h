#pragma once

#include "framework/Settings.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvan {

/// The build environment. Its member name goes into content addresses.
enum class Env : int32_t { Develop = 0, QA = 1, Production = 2 };

std::string_view EnvName(Env env);

/// Game-wide constants, the build settings and the builders of every address the client fetches from.
/// The settings are read once from `Settings` (see `Configure`); only the content node changes afterwards.
class GameDefine {
public:
    // Resource paths; {0} is an id unless noted.
    static constexpr std::string_view ZAZUDAV_SERIF_PATH = "Ship/{0}/ZazudavSerif_{0}";
    static constexpr std::string_view SHIP_IMAGE_PATH = "Ship/{0}/Chara00";
    static constexpr std::string_view SHIP_DAMAGED_IMAGE_PATH = "Ship/{0}/Chara01";
    static constexpr std::string_view ITEM_ICON_PATH = "Item/{0}";
    static constexpr std::string_view SHIP_ICON_S_PATH = "Ship/{0}/Icon_S";
    static constexpr std::string_view SHIP_ICON_L_PATH = "Ship/{0}/Icon_L";
    /// {1} is the face number in two digits.
    static constexpr std::string_view SHIP_FACE_ICON_PATH = "Ship/{0}/Face{1:00}";
    static constexpr std::string_view SHIP_SKELETON_UI_PATH = "Ship/{0}/SkeletonUI_{0}";
    /// {0} is the icon name.
    static constexpr std::string_view SHIP_SKILL_ICON_PATH = "SkillIcons/{0}";
    static constexpr std::string_view ATTR_UPGRADE_ICON_PATH = "AttrUpgradeIcon/{0}";
    static constexpr std::string_view PRESENT_BOX_ICON_PATH = "Package/{0}";
    static constexpr std::string_view EQUIP_ICON_PATH = "EquipIcon/{0}";
    static constexpr std::string_view LAYERED_MODEL_PATH = "Ship/{0}/LayeredModel_{0}";
    static constexpr std::string_view SCENARIO_PATH = "Story/Scenarios/{0}";
    static constexpr std::string_view LANEMAP_PATH = "LaneMap/Map_{0}";
    static constexpr std::string_view HARBOR_TEMPLATE_PATH = "ZorvanPrefabs/WorldMap/Harbor_{0}";
    static constexpr std::string_view TUTORIAL_PLAYER_PATH = "ZorvanPrefabs/Tutorial/{0}";

    static constexpr int32_t PAID_DIAMOND_ID = 1001;
    static constexpr int32_t FREE_DIAMOND_ID = 1003;
    static constexpr int32_t GOLD_ID = 1201;
    static constexpr int32_t SP_ID = 1301;
    static constexpr int32_t AP_ID = 1401;
    static constexpr int32_t REVIVAL_ITEM_ID = 1601;
    static constexpr int32_t FP_ID = 1801;
    static constexpr int32_t EQUIPMENT_MAX_LV = 10;
    static constexpr int32_t EMBLEM_TYPE = 99;
    static constexpr int32_t EMBLEM_MAX_COUNT = 10;
    static constexpr int32_t EXCHANGEPOINT_ID = 1901;
    static constexpr int32_t PASSPORT_PACKAGE_ID = 10007;
    static constexpr int32_t LIST_COUNT_PER_COLUMN = 3;
    static constexpr int32_t TIER2_UNLOCK_LEVEL = 20;
    static constexpr int32_t TIER3_UNLOCK_LEVEL = 40;
    static constexpr int32_t AP_RECOVERY_INTERVAL = 240;
    static constexpr int32_t SP_RECOVERY_INTERVAL = 240;
    static constexpr int32_t AP_EXTRA_EVENTORY = 100000;
    static constexpr int32_t SP_EXTRA_EVENTORY = 100000;
    static constexpr int32_t ITEM_DEFAULT_LIMIT = 999999;
    static constexpr int32_t STORY_CONDITION_CLEAR_STAGE = 6;
    static constexpr std::string_view Platform = "Android";
    /// The share of an equipment's experience that disenchanting gives back as experience items.
    static constexpr float EQUIP_DISENCHANT_RATIO = 0.5f;

    enum class eQuestType : int32_t { Main = 1, Sub = 2, Daily = 3, Weekly = 4, Limit = 5 };
    enum class eAwardType : int32_t { Equipment = 1, Item = 2, Package = 3, Skin = 4, Ship = 5 };
    enum class eCustomError : int32_t { ConditionNotSatisfied = 2001 };
    enum class eStoryTrigger : int32_t { LaunchAttack = 0, EnterLane = 1, ClearLane = 2, EventMap = 3 };
    enum class eStoryCategory : int32_t { MainStory = 1, EventStory = 2, CharaStory = 3 };
    enum class eShopType : int32_t { Crystal = 0, Supply = 1, Event = 2, Other = 3 };
    enum class eShopGoodsType : int32_t { Equip = 1, Item = 2, PresentBox = 3, Skin = 4, Character = 5 };
    enum class eEquipType : int32_t { All = 0, Gun = 1, Torpedo = 2, AirCraft = 3, AAGun = 4, Module = 5 };
    enum class eOrderType : int32_t { Asc = 0, Desc = 1 };

    /// One ship's experience change after a battle or an expedition.
    struct ExpInfo {
        int32_t shipId = 0;
        int32_t previousLevel = 0;
        int32_t previousExp = 0;
        int32_t currentLevel = 0;
        int32_t currentExp = 0;
    };

    /// Label colours by index, and the same colours as rich-text colour tags.
    static const std::map<int, glm::vec4>& FontColors();
    static const std::map<int, std::string>& FontColorHex();
    /// The equipment experience items in the order the equipment screens walk them: item id to experience given,
    /// and item id to coins per item used.
    static const std::vector<std::pair<int32_t, int32_t>>& EquipmentExpItem();
    static const std::vector<std::pair<int32_t, int32_t>>& EquipmentExpItemCost();

    /// Reads the build settings and builds the addresses, as the class does on first use. Keys: "Environment"
    /// ("Develop", "QA" or "Production"), "ServerHost", "ReviewServerHost", "UseSSL", "AppIdentifier",
    /// "AppVersion", "StoreUrl", "AmazonStoreUrl", "CdnNode0", "CdnNode1", "NoticeHost", "MasterDataRoot",
    /// "RootCertificates", "PersistentDataPath", and optionally "TlsTargetName" and "WebHost". Resets the content node
    /// to 0.
    static void Configure(const Settings& settings);
    /// What is wrong with `settings` for a real run, one line per missing or malformed setting; empty when they can
    /// be used. `Configure` itself takes whatever it is given, so that tests may set only what they need.
    static std::vector<std::string> CheckSettings(const Settings& settings);

    static Env Environment();
    /// Host and port of the game server, port 50051.
    static const std::string& ServerAddress();
    static const std::string& ReviewServerAddress();
    /// The lockstep room relay, "host:port", in plaintext; the game server's host and port unless set.
    static const std::string& RoomServerAddress();
    static bool UseSSL();
    static bool IsAmazon();
    static const std::string& AppUrl();
    static const std::string& ReviewPostfix();
    static const std::vector<std::string>& CDNs();
    static const std::string& MasterDataRoot();
    /// The roots the game server's TLS channel trusts, as PEM text.
    static const std::string& RootCertificates();
    /// The host name that the game server's certificate names, checked in place of the address's own host where
    /// the two differ (development builds and the review server); empty when no such name is set.
    static const std::string& TlsTargetName();
    static const std::string& ApplicationVersion();
    static const std::string& PersistentDataPath();
    /// The web page host of the news, help and legal pages ("WebHost"), without a trailing slash.
    static const std::string& WebHost();

    static std::string GACHA_BANNER_PATH(int id);
    static std::string TUTORIAL_PATH(std::string_view screenName);
    static std::string LOGINBONUS_BANNER_PATH(int id);
    static std::string VoiceAcbName(int shipId);
    static std::string VoiceAwbName(int shipId);
    static std::string BattleVoiceAcbName(int shipId);
    static std::string BattleVoiceAwbName(int shipId);
    static std::string ConversationVoiceAcbName(int conversationId);
    static std::string ConversationVoiceAwbName(int conversationId);
    /// The persistent data folder, "Sound" and `fileName` joined; nothing (and a warning) for a name that would
    /// leave the "Sound" folder. File names come from downloaded data.
    static std::optional<std::string> SoundSavePath(std::string_view fileName);

    static bool IsProduction();
    /// Whether `currentServerAddress` (the address the remote-call manager uses) is the review server's.
    static bool IsReview(std::string_view currentServerAddress);
    static bool IsIOSReview() { return false; }

    // Addresses. `clientTimeStamp` is the server-corrected Unix time in seconds.
    /// The outside weather service the home port asks (no trailing slash) and its application key; both empty
    /// when the settings name none, and the port then keeps its default weather.
    static const std::string& WeatherEndpoint();
    static const std::string& WeatherAppKey();
    /// The install and payment tracking service's app id and app key for this store build ("TrackingAppId" and
    /// "TrackingAppKey", or their "Amazon" pair on the Amazon store); empty when the settings name none.
    static const std::string& TrackingAppId();
    static const std::string& TrackingAppKey();
    static std::string MaintenanceUrl(int64_t clientTimeStamp);
    static std::string ReviewUrl(int64_t clientTimeStamp);
    static std::string CDN();
    static int CDNIndex();
    static void SetCDNIndex(int index);
    /// Moves to node `index` modulo the number of nodes, or to the next node when no index is given.
    static void SwitchCDN(std::optional<int> index = std::nullopt);
    static std::string MasterDataUrl(std::string_view version);
    static std::string BundleRoot();
    static std::string ManifestUrl(int64_t clientTimeStamp);
    static std::string StoryUrl();
    /// Without a version the client time stamp stands in, so that every fetch bypasses caches.
    static std::string SoundDataUrl(std::string_view name, std::optional<std::string_view> version,
                                    int64_t clientTimeStamp);
};

} // namespace zorvan
