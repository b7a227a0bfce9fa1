#pragma once

#include "core/OrderedMap.h"
#include "framework/ScreenDefine.h"
#include "platform/PreferenceStore.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zorvan {

/// The switches of the local notifications, handed to the notification manager whenever the settings are loaded or
/// saved.
struct NotificationSwitches {
    bool isAllowPushAP = true;
    bool isAllowPushSP = true;
    bool isAllowPushExpedition = true;
    bool stopPushAtNight = true;
    bool operator==(const NotificationSwitches&) const = default;
};

/// The player's device settings: volumes and mutes, notification switches, battle presentation, the content node
/// and the eight shortcut slots. Plain store, every value an integer (booleans 0 or 1, any other value reads as
/// true). `Save` writes everything but the damage panel flag, the battle mode and the content node, which their own
/// writers store at once.
class PlayerSettingPersistentData {
public:
    enum class eBattleGraphicMode : int32_t { Standard = 0, High = 1, Ultra = 2 };
    enum class eScreenResolutionMode : int32_t { Low = 0, High = 1, Custom = 2 };
    using eScreenId = ScreenDefine::eScreenId;

    static constexpr std::string_view BGM_VOLUME = "BGM_VOLUME";
    static constexpr std::string_view SE_VOLUME = "SE_VOLUME";
    static constexpr std::string_view VOICE_VOLUME = "VOICE_VOLUME";
    static constexpr std::string_view BGM_MUTE = "BGM_MUTE";
    static constexpr std::string_view SE_MUTE = "SE_MUTE";
    static constexpr std::string_view VOICE_MUTE = "VOICE_MUTE";
    static constexpr std::string_view IS_ALLOW_PUSH_AP = "IS_ALLOW_PUSH_AP";
    static constexpr std::string_view IS_ALLOW_PUSH_SP = "IS_ALLOW_PUSH_SP";
    static constexpr std::string_view IS_ALLOW_PUSH_EXPEDITION = "IS_ALLOW_PUSH_EXPEDITION";
    static constexpr std::string_view STOP_PUSH_AT_NIGHT = "STOP_PUSH_AT_NIGHT";
    static constexpr std::string_view IS_SHOW_CUTTIN = "IS_SHOW_CUTTIN";
    static constexpr std::string_view BATTLE_LOG = "BATTLE_LOG";
    static constexpr std::string_view BATTLE_MODE = "BATTLE_MODE";
    static constexpr std::string_view BATTLE_HIGH_FPS = "BATTLE_HIGH_FPS";
    static constexpr std::string_view BATTLE_BLOOM = "BATTLE_BLOOM";
    static constexpr std::string_view BATTLE_COLOR_GRADING = "BATTLE_COLOR_GRADING";
    static constexpr std::string_view IS_GRAPHIC_RANKED = "IS_GRAPHIC_RANKED";
    static constexpr std::string_view SCREEN_RESOLUTION_KEY = "SCREEN_RESOLUTION_KEY";
    static constexpr std::string_view CDN_NODE = "CDN_NODE";
    /// {0} is the slot, 0 to 7.
    static constexpr std::string_view SHORT_CUT = "SHORT_CUT_{0}";
    static constexpr int32_t ShortCutCount = 8;
    /// The auto-battle mode a fresh installation starts in (`Auto`).
    static constexpr int32_t DefaultBattleMode = 2;

    explicit PlayerSettingPersistentData(PreferenceStore& store) : store(&store) {}

    int32_t bgmVolume = 50;
    int32_t seVolume = 50;
    int32_t voiceVolume = 50;
    bool bgmMute = false;
    bool seMute = false;
    bool voiceMute = false;
    bool isAllowPushAP = true;
    bool isAllowPushSP = true;
    bool isAllowPushExpedition = true;
    bool stopPushAtNight = true;
    bool isShowCuttin = true;
    /// The auto-battle mode the next battle starts in: 0 manual, 1 semi, 2 auto.
    int32_t battleMode = DefaultBattleMode;
    bool battleHighFps = false;
    bool battleBloom = false;
    bool battleColorGrading = false;
    bool isGraphicRanked = false;
    int32_t cdnNode = 0;
    eScreenResolutionMode screenResolutionMode = eScreenResolutionMode::Custom;
    /// Slot 0 to 7 to a screen; `Title` marks an empty slot.
    OrderedMap<int32_t, eScreenId> shortCutDict;

    /// Reads every key; the resolution default follows the screen's shape (taller than 16:9 is `Custom`).
    void Initialize(int screenWidth, int screenHeight);
    void Save();

    bool BattleLog() const { return battleLog; }
    /// Stores the flag at once; it reaches the disk with the store's next commit.
    void BattleLog(bool value);
    void SetBattleMode(int32_t mode);
    void SaveCDNNode();
    void ClearShortCut();

    /// Derived from the two post-effect flags; with bloom alone it reads the mode last written.
    eBattleGraphicMode battleGraphicMode();
    void battleGraphicMode(eBattleGraphicMode mode);

    /// The first-start graphics rank by device memory, once: it never overrides a player's choice.
    void RankGraphics(int64_t memoryMb);

    static const OrderedMap<int32_t, eScreenId>& DefaultShortCuts();
    static std::string ShortCutKey(int32_t slot);

    /// Receives the notification switches; the notification manager installs it.
    static void SetNotificationSink(std::function<void(const NotificationSwitches&)> sink);

private:
    void CopyNotificationSwitches() const;

    PreferenceStore* store;
    bool battleLog = true;
    eBattleGraphicMode _battleGraphicMode = eBattleGraphicMode::Standard;
};

} // namespace zorvan
