/*
 * Loads the device settings from the preference store into plain fields and writes them back.
 * Callers change the fields directly and then call `Save`, while a few values have writers of
 * their own that touch just their keys. `Initialize` has to run before the first `Save`, or the
 * defaults in the fields overwrite what was stored. Loading and saving both end by passing the
 * notification switches to one sink shared by all instances.
 */
#include "data/state/title/PlayerSettingPersistentData.h"

#include "core/Format.h"

#include <algorithm>

namespace zorvan {

namespace {

// A static inside the function is built on first use, so a sink can be installed during static
// initialization whatever the order of the source files.
std::function<void(const NotificationSwitches&)>& NotificationSink() {
    static std::function<void(const NotificationSwitches&)> sink;
    return sink;
}

int32_t AsInt(bool value) {
    return value ? 1 : 0;
}

// Stored values come back within their ranges, whatever the file held: a volume to the nearest step of 10 from 0
// to 100, a mode to its first or last value.
int32_t Volume(int32_t stored) {
    // Clamping first keeps the sum small and not negative, so the integer division rounds to the
    // nearest step: 44 gives 49 / 10 * 10 = 40, 45 gives 50, and 120 is cut to 100 and stays 100.
    return (std::clamp(stored, 0, 100) + 5) / 10 * 10;
}

int32_t Clamped(int32_t stored, int32_t lowest, int32_t highest) {
    return std::clamp(stored, lowest, highest);
}

} // namespace

// Serves as the fallback when loading and as the content after a reset. `Initialize` walks this
// table while `Save` counts to `ShortCutCount`, so the two must cover the same slots.
const OrderedMap<int32_t, ScreenDefine::eScreenId>& PlayerSettingPersistentData::DefaultShortCuts() {
    static const OrderedMap<int32_t, eScreenId> slots{
        {0, eScreenId::Port},          {1, eScreenId::ResearchCenterMenu}, {2, eScreenId::OperationMenu},
        {3, eScreenId::ShopMenu},      {4, eScreenId::AdmiralRoom},        {5, eScreenId::ShipList},
        {6, eScreenId::EquipmentList}, {7, eScreenId::Formation},
    };
    return slots;
}

std::string PlayerSettingPersistentData::ShortCutKey(int32_t slot) {
    // Slot 3 gives "SHORT_CUT_3".
    return Format(SHORT_CUT, slot);
}

void PlayerSettingPersistentData::SetNotificationSink(std::function<void(const NotificationSwitches&)> sink) {
    // Installing a sink does not call it; it gets its first values at the next load or save. An
    // empty function turns the delivery off.
    NotificationSink() = std::move(sink);
}

void PlayerSettingPersistentData::CopyNotificationSwitches() const {
    if (const auto& sink = NotificationSink()) {
        // The values are matched by position to the members of `NotificationSwitches`. All four
        // are `bool`, so a changed order would still compile and mix up the switches.
        sink({isAllowPushAP, isAllowPushSP, isAllowPushExpedition, stopPushAtNight});
    }
}

void PlayerSettingPersistentData::Initialize(int screenWidth, int screenHeight) {
    auto flag = [&](std::string_view key, int32_t fallback) { return store->GetInt(key, fallback) != 0; };
    bgmVolume = Volume(store->GetInt(BGM_VOLUME, 50));
    seVolume = Volume(store->GetInt(SE_VOLUME, 50));
    voiceVolume = Volume(store->GetInt(VOICE_VOLUME, 50));
    bgmMute = flag(BGM_MUTE, 0);
    seMute = flag(SE_MUTE, 0);
    voiceMute = flag(VOICE_MUTE, 0);
    isAllowPushAP = flag(IS_ALLOW_PUSH_AP, 1);
    isAllowPushSP = flag(IS_ALLOW_PUSH_SP, 1);
    isAllowPushExpedition = flag(IS_ALLOW_PUSH_EXPEDITION, 1);
    stopPushAtNight = flag(STOP_PUSH_AT_NIGHT, 1);
    isShowCuttin = flag(IS_SHOW_CUTTIN, 1);
    battleLog = flag(BATTLE_LOG, 1);
    battleMode = Clamped(store->GetInt(BATTLE_MODE, DefaultBattleMode), 0, 2);
    battleHighFps = flag(BATTLE_HIGH_FPS, 0);
    battleBloom = flag(BATTLE_BLOOM, 0);
    battleColorGrading = flag(BATTLE_COLOR_GRADING, 0);
    isGraphicRanked = flag(IS_GRAPHIC_RANKED, 0);
    // The cast avoids integer division, which would turn 1080 / 1920 into 0. That screen gives
    // exactly 0.5625 and stays `Low`; 2048 by 1536 gives 0.75 and becomes `Custom`. A width of 0
    // counts as ratio 0 and also gives `Low`.
    const double ratio = screenWidth > 0 ? static_cast<double>(screenHeight) / screenWidth : 0.0;
    const auto resolutionDefault = ratio > 0.5625 ? eScreenResolutionMode::Custom : eScreenResolutionMode::Low;
    // The number is clamped before the cast, so the field holds one of the three named modes. The
    // screen's shape matters only while no value is stored.
    screenResolutionMode = static_cast<eScreenResolutionMode>(
        Clamped(store->GetInt(SCREEN_RESOLUTION_KEY, static_cast<int32_t>(resolutionDefault)),
                static_cast<int32_t>(eScreenResolutionMode::Low), static_cast<int32_t>(eScreenResolutionMode::Custom)));
    // The title takes the node modulo the nodes it knows; a negative index would pick none.
    cdnNode = std::max(store->GetInt(CDN_NODE, 0), 0);
    // Cleared so that a repeated load does not keep slots from the earlier state.
    shortCutDict.clear();
    for (const auto& [slot, screen] : DefaultShortCuts()) {
        shortCutDict.insert_or_assign(
            slot, static_cast<eScreenId>(store->GetInt(ShortCutKey(slot), static_cast<int32_t>(screen))));
    }
    // Has to come after the flags are read, or the sink would receive the values from before the
    // load.
    CopyNotificationSwitches();
}

void PlayerSettingPersistentData::Save() {
    store->SetInt(BGM_VOLUME, bgmVolume);
    store->SetInt(SE_VOLUME, seVolume);
    store->SetInt(VOICE_VOLUME, voiceVolume);
    store->SetInt(BGM_MUTE, AsInt(bgmMute));
    store->SetInt(SE_MUTE, AsInt(seMute));
    store->SetInt(VOICE_MUTE, AsInt(voiceMute));
    store->SetInt(IS_ALLOW_PUSH_AP, AsInt(isAllowPushAP));
    store->SetInt(IS_ALLOW_PUSH_SP, AsInt(isAllowPushSP));
    store->SetInt(IS_ALLOW_PUSH_EXPEDITION, AsInt(isAllowPushExpedition));
    store->SetInt(STOP_PUSH_AT_NIGHT, AsInt(stopPushAtNight));
    store->SetInt(IS_SHOW_CUTTIN, AsInt(isShowCuttin));
    store->SetInt(BATTLE_HIGH_FPS, AsInt(battleHighFps));
    store->SetInt(BATTLE_BLOOM, AsInt(battleBloom));
    store->SetInt(BATTLE_COLOR_GRADING, AsInt(battleColorGrading));
    store->SetInt(IS_GRAPHIC_RANKED, AsInt(isGraphicRanked));
    store->SetInt(SCREEN_RESOLUTION_KEY, static_cast<int32_t>(screenResolutionMode));
    for (int32_t slot = 0; slot < ShortCutCount; ++slot) {
        auto screen = shortCutDict.find(slot);
        // A slot missing from the map is stored as `Title`, the mark for empty. If it were
        // skipped, the next load would bring back the old screen or the default one.
        store->SetInt(ShortCutKey(slot),
                      static_cast<int32_t>(screen != shortCutDict.end() ? screen->second : eScreenId::Title));
    }
    store->Save();
    CopyNotificationSwitches();
}

void PlayerSettingPersistentData::BattleLog(bool value) {
    battleLog = value;
    store->SetInt(BATTLE_LOG, AsInt(value));
}

void PlayerSettingPersistentData::SetBattleMode(int32_t mode) {
    battleMode = mode;
    store->SetInt(BATTLE_MODE, mode);
    // The commit covers the whole store, so a damage panel flag set earlier by `BattleLog` reaches
    // the disk here too.
    store->Save();
}

void PlayerSettingPersistentData::SaveCDNNode() {
    store->SetInt(CDN_NODE, cdnNode);
    store->Save();
}

void PlayerSettingPersistentData::ClearShortCut() {
    // Works on a copy, as the default table is shared and constant. Only the shortcut keys are
    // written, so changes to other fields still wait for `Save`.
    shortCutDict = OrderedMap<int32_t, eScreenId>(DefaultShortCuts());
    for (const auto& [slot, screen] : shortCutDict) {
        store->SetInt(ShortCutKey(slot), static_cast<int32_t>(screen));
    }
    store->Save();
}

// Not const, because it refreshes the remembered mode from the flags. Bloom without color grading
// matches no mode and leaves the remembered one, which is `Standard` if none was set before.
PlayerSettingPersistentData::eBattleGraphicMode PlayerSettingPersistentData::battleGraphicMode() {
    if (!battleBloom) {
        _battleGraphicMode = battleColorGrading ? eBattleGraphicMode::High : eBattleGraphicMode::Standard;
    } else if (battleColorGrading) {
        _battleGraphicMode = eBattleGraphicMode::Ultra;
    }
    return _battleGraphicMode;
}

// Sets both flags together, so that the getter derives the same mode again. This changes memory
// only; `Save` stores the flags, and the mode itself has no key.
void PlayerSettingPersistentData::battleGraphicMode(eBattleGraphicMode mode) {
    switch (mode) {
    case eBattleGraphicMode::Ultra:
        battleBloom = true;
        battleColorGrading = true;
        break;
    case eBattleGraphicMode::High:
        battleBloom = false;
        battleColorGrading = true;
        break;
    case eBattleGraphicMode::Standard:
        battleBloom = false;
        battleColorGrading = false;
        break;
    }
    _battleGraphicMode = mode;
}

// Needs `Initialize` first, as the mark that stops a second ranking comes from the store. The
// limits belong to the upper rank: 1023 gives `Standard`, 1024 gives `High` and 2048 gives
// `Ultra`. The lowest rank leaves `battleHighFps` as it was.
void PlayerSettingPersistentData::RankGraphics(int64_t memoryMb) {
    if (isGraphicRanked) {
        return;
    }
    if (memoryMb < 1024) {
        battleGraphicMode(eBattleGraphicMode::Standard);
    } else if (memoryMb < 2048) {
        battleGraphicMode(eBattleGraphicMode::High);
        battleHighFps = true;
    } else {
        battleGraphicMode(eBattleGraphicMode::Ultra);
        battleHighFps = true;
    }
    // Set before `Save` so that the mark is stored along with the rank. In the other order the
    // next start would rank again and replace the player's choice.
    isGraphicRanked = true;
    Save();
}

} // namespace zorvan
