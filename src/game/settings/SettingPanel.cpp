/*
 * Keeps the controls of a settings page and the stored player settings in step. OnOpen copies the
 * stored values into sliders, labels, tabs and local flags; after that, listeners carry changes
 * back: sliders through OnSliderChanged, mute buttons through ToggleMute, reset buttons through
 * Reset, tabs through the lambdas in FollowToggles. Most changes go straight into the settings
 * object, while five flags wait in members until OnDisable, which also makes the panel's only call
 * to Save. isInitialized, set at the end of OnOpen, keeps slider events and OnDisable from writing
 * before the stored values have been read.
 */
#include "game/settings/SettingPanel.h"

#include "data/state/PersistentDataManager.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/canvas/Slider.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "ui/widgets/KerzoToggleGroup.h"

#include <string>

namespace zorvan {

namespace {

using Tabs = Kerzo::KerzoToggleGroup;

void ShowTab(Ref<Tabs>& group, int index) {
    if (Tabs* tabs = group.Get()) {
        tabs->SetOn(index);
    }
}

void Play(SoundDefine::eSE se) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(se);
    }
}

void SyncVolume() {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->SyncVolume();
    }
}

} // namespace

void SettingPanel::Reflect(TypeBuilder<SettingPanel>& type) {
    type.Base<SettingPanelBase>()
        .Field("bgmSlider", &SettingPanel::bgmSlider)
        .Field("voiceSlider", &SettingPanel::voiceSlider)
        .Field("seSlider", &SettingPanel::seSlider)
        .Field("bgmVolume", &SettingPanel::bgmVolume)
        .Field("voiceVolume", &SettingPanel::voiceVolume)
        .Field("seVolume", &SettingPanel::seVolume)
        .Field("apPushToggle", &SettingPanel::apPushToggle)
        .Field("spPushToggle", &SettingPanel::spPushToggle)
        .Field("expeditionPushToggle", &SettingPanel::expeditionPushToggle)
        .Field("stopPushAtNightToggle", &SettingPanel::stopPushAtNightToggle)
        .Field("cuttinToggle", &SettingPanel::cuttinToggle)
        .Field("battleGraphicModeToggle", &SettingPanel::battleGraphicModeToggle)
        .Field("battleFPSToggle", &SettingPanel::battleFPSToggle)
        .Field("screenResolutionModeToggle", &SettingPanel::screenResolutionModeToggle)
        .Field("scrollbar", &SettingPanel::scrollbar)
        .Field("BGMMuteImage", &SettingPanel::BGMMuteImage)
        .Field("VoiceMuteImage", &SettingPanel::VoiceMuteImage)
        .Field("SEMueteImage", &SettingPanel::SEMueteImage)
        .Field("soundOnSprite", &SettingPanel::soundOnSprite)
        .Field("soundOffSprite", &SettingPanel::soundOffSprite)
        .Field("shortCutIcons", &SettingPanel::shortCutIcons)
        .Method("OnBGMChanged", &SettingPanel::OnBGMChanged)
        .Method("OnSEChanged", &SettingPanel::OnSEChanged)
        .Method("OnVoiceChange", &SettingPanel::OnVoiceChange)
        .Method("OnClickBGMMuteButton", &SettingPanel::OnClickBGMMuteButton)
        .Method("OnClickSEMuteButton", &SettingPanel::OnClickSEMuteButton)
        .Method("OnClickVoiceMuteButton", &SettingPanel::OnClickVoiceMuteButton)
        .Method("ResetBGM", &SettingPanel::ResetBGM)
        .Method("ResetSE", &SettingPanel::ResetSE)
        .Method("ResetVoice", &SettingPanel::ResetVoice)
        .Method("OnClickShortCut", &SettingPanel::OnClickShortCut);
}

PlayerSettingPersistentData* SettingPanel::Settings() {
    // Looked up each time: the data manager may go before the panel when the whole scene is torn down.
    PersistentDataManager* persistent = PersistentDataManager::instance();
    return persistent ? persistent->playerSettingPersistentData.get() : nullptr;
}

void SettingPanel::Awake() {
    // The base Awake fills uiAnimation, which the popup uses to play this page in and out.
    SettingPanelBase::Awake();
    for (Ref<ShortCutIcon>& icon : shortCutIcons) {
        if (ShortCutIcon* shown = icon.Get()) {
            // Without this link a tap on an icon does nothing, since ShortCutIcon::OnClick tests
            // its panel first.
            shown->panel = Ref<SettingPanel>(this);
        }
    }
    Ref<SettingPanel> self(this);
    // Takes the handler as a member function pointer and captures a Ref to the page, so an event
    // that comes after the page is gone calls nothing.
    auto listen = [self](Ref<Slider>& slider, void (SettingPanel::*changed)(float)) {
        if (Slider* shown = slider.Get()) {
            shown->onValueChanged.AddListener([self, changed](float value) {
                if (SettingPanel* page = self.Get()) {
                    (page->*changed)(value);
                }
            });
        }
    };
    listen(bgmSlider, &SettingPanel::OnBGMChanged);
    listen(voiceSlider, &SettingPanel::OnVoiceChange);
    listen(seSlider, &SettingPanel::OnSEChanged);
}

void SettingPanel::Start() {
    if (Scrollbar* bar = scrollbar.Get()) {
        bar->SetValue(1);
    }
    // Start and OnOpen both ask for the subscriptions; whichever runs first makes them.
    FollowToggles();
}

void SettingPanel::FollowToggles() {
    // The flag is never cleared, so opening the page again adds no second set of listeners.
    if (following) {
        return;
    }
    following = true;
    Ref<SettingPanel> self(this);
    auto follow = [this, self](Ref<Tabs>& group, std::function<void(SettingPanel&, int)> apply) {
        if (Tabs* tabs = group.Get()) {
            tabs->onValueChanged
                .Subscribe([self, apply](int index) {
                    if (SettingPanel* page = self.Get()) {
                        apply(*page, index);
                    }
                })
                .AddTo(Lifetime());
        }
    };
    // In these five groups tab 0 means true and tab 1 false, and the choice stays in the page's
    // members until OnDisable.
    follow(apPushToggle, [](SettingPanel& page, int index) { page.isAllowPushAP = index == 0; });
    follow(spPushToggle, [](SettingPanel& page, int index) { page.isAllowPushSP = index == 0; });
    follow(expeditionPushToggle, [](SettingPanel& page, int index) { page.isAllowPushExpedition = index == 0; });
    follow(stopPushAtNightToggle, [](SettingPanel& page, int index) { page.stopPushAtNight = index == 0; });
    follow(cuttinToggle, [](SettingPanel& page, int index) { page.isShowCuttin = index == 0; });
    // The order is reversed here: tab 1 turns battleHighFps on.
    follow(battleFPSToggle, [](SettingPanel& page, int index) {
        if (PlayerSettingPersistentData* settings = page.Settings()) {
            settings->battleHighFps = index == 1;
        }
    });
    // The tab index is cast straight to the enum, so the tabs must stand in the order of the
    // enum's values; OnOpen relies on the same match the other way round. This holds for
    // screenResolutionMode too.
    follow(battleGraphicModeToggle, [](SettingPanel& page, int index) {
        if (PlayerSettingPersistentData* settings = page.Settings()) {
            settings->battleGraphicMode(static_cast<PlayerSettingPersistentData::eBattleGraphicMode>(index));
        }
    });
    follow(screenResolutionModeToggle, [](SettingPanel& page, int index) {
        if (PlayerSettingPersistentData* settings = page.Settings()) {
            settings->screenResolutionMode = static_cast<PlayerSettingPersistentData::eScreenResolutionMode>(index);
        }
    });
}

void SettingPanel::OnOpen() {
    PlayerSettingPersistentData* settings = Settings();
    if (!settings) {
        return;
    }
    FollowToggles();
    // A muted channel shows 0 on slider and label while its stored volume is kept. Otherwise the
    // label shows the volume and the slider a tenth of it, by integer division: 70 gives 7, and so
    // would 75.
    auto showChannel = [](Ref<Slider>& slider, Ref<Label>& label, int volume, bool muted) {
        if (Slider* shown = slider.Get()) {
            // Set without notice, because on a second opening isInitialized is already true and
            // OnSliderChanged would take this for the player's choice, storing it and playing the
            // click sound.
            shown->SetValueWithoutNotify(muted ? 0.0f : static_cast<float>(volume / 10));
        }
        if (Label* text = label.Get()) {
            text->text = muted ? std::string("0") : std::to_string(volume);
        }
    };
    showChannel(bgmSlider, bgmVolume, settings->bgmVolume, settings->bgmMute);
    showChannel(voiceSlider, voiceVolume, settings->voiceVolume, settings->voiceMute);
    showChannel(seSlider, seVolume, settings->seVolume, settings->seMute);
    ShowTab(apPushToggle, settings->isAllowPushAP ? 0 : 1);
    ShowTab(spPushToggle, settings->isAllowPushSP ? 0 : 1);
    ShowTab(expeditionPushToggle, settings->isAllowPushExpedition ? 0 : 1);
    ShowTab(stopPushAtNightToggle, settings->stopPushAtNight ? 0 : 1);
    ShowTab(cuttinToggle, settings->isShowCuttin ? 0 : 1);
    // Copied from the settings directly, so the flags are right even if a tab already stood on the
    // wanted index and reports no change.
    isAllowPushAP = settings->isAllowPushAP;
    isAllowPushSP = settings->isAllowPushSP;
    isAllowPushExpedition = settings->isAllowPushExpedition;
    stopPushAtNight = settings->stopPushAtNight;
    isShowCuttin = settings->isShowCuttin;
    ShowTab(battleFPSToggle, settings->battleHighFps ? 1 : 0);
    ShowTab(battleGraphicModeToggle, static_cast<int>(settings->battleGraphicMode()));
    ShowTab(screenResolutionModeToggle, static_cast<int>(settings->screenResolutionMode));
    for (Channel channel : {Channel::Music, Channel::Voice, Channel::Effects}) {
        ShowMute(channel);
    }
    RefreshShortCuts();
    // Set last, so slider events during the first opening are still ignored.
    isInitialized = true;
}

void SettingPanel::OnDisable() {
    // Only an opened page holds the player's flags; before that its copies are mere defaults.
    PlayerSettingPersistentData* settings = Settings();
    if (!isInitialized || !settings) {
        return;
    }
    settings->isAllowPushAP = isAllowPushAP;
    settings->isAllowPushSP = isAllowPushSP;
    settings->isAllowPushExpedition = isAllowPushExpedition;
    settings->stopPushAtNight = stopPushAtNight;
    settings->isShowCuttin = isShowCuttin;
    // Comes after the five flags are copied back, so that they are part of what is saved.
    settings->Save();
}

// Reads the flag from the settings, so a caller must change it before calling this, as ToggleMute
// and Reset do.
void SettingPanel::ShowMute(Channel channel) {
    PlayerSettingPersistentData* settings = Settings();
    if (!settings) {
        return;
    }
    Image* image = nullptr;
    bool muted = false;
    switch (channel) {
    case Channel::Music:
        image = BGMMuteImage.Get();
        muted = settings->bgmMute;
        break;
    case Channel::Voice:
        image = VoiceMuteImage.Get();
        muted = settings->voiceMute;
        break;
    case Channel::Effects:
        image = SEMueteImage.Get();
        muted = settings->seMute;
        break;
    }
    if (image) {
        image->sprite = muted ? soundOffSprite : soundOnSprite;
    }
}

void SettingPanel::OnBGMChanged(float value) {
    OnSliderChanged(Channel::Music, value);
}

void SettingPanel::OnSEChanged(float value) {
    OnSliderChanged(Channel::Effects, value);
}

void SettingPanel::OnVoiceChange(float value) {
    OnSliderChanged(Channel::Voice, value);
}

// The slider counts in tens: its value is rounded to a whole step and ten times that is stored, so
// 6.6 becomes 7.1, then step 7 and volume 70.
void SettingPanel::OnSliderChanged(Channel channel, float value) {
    PlayerSettingPersistentData* settings = Settings();
    // Before the first opening the sliders do not yet show the stored volumes, so their events
    // must not overwrite them.
    if (!isInitialized || !settings) {
        return;
    }
    int step = static_cast<int>(value + 0.5f);
    Label* label = nullptr;
    int* volume = nullptr;
    bool muted = false;
    switch (channel) {
    case Channel::Music:
        label = bgmVolume.Get();
        volume = &settings->bgmVolume;
        muted = settings->bgmMute;
        break;
    case Channel::Voice:
        label = voiceVolume.Get();
        volume = &settings->voiceVolume;
        muted = settings->voiceMute;
        break;
    case Channel::Effects:
        label = seVolume.Get();
        volume = &settings->seVolume;
        muted = settings->seMute;
        break;
    }
    // The mute button moves the slider to 0: that is no choice of volume.
    if (muted && step == 0) {
        // Leaving here keeps the stored volume, which ToggleMute needs to put the slider back on
        // unmuting.
        return;
    }
    if (label) {
        label->text = std::to_string(step * 10);
    }
    *volume = step * 10;
    // Moving the slider of a muted channel unmutes it. The new volume is stored first because
    // ToggleMute places the slider from it: with 30 just stored it asks for 3, where the slider
    // belongs; with the old volume still there the slider would jump back.
    if (muted) {
        ToggleMute(channel);
    }
    SyncVolume();
    Play(SoundDefine::eSE::ClickOK);
}

void SettingPanel::OnClickBGMMuteButton() {
    ToggleMute(Channel::Music);
}

void SettingPanel::OnClickSEMuteButton() {
    ToggleMute(Channel::Effects);
}

void SettingPanel::OnClickVoiceMuteButton() {
    ToggleMute(Channel::Voice);
}

// Flips the stored flag and brings slider, sound and icon in line. The flag changes before the
// slider moves, because SetValue can report back to OnSliderChanged, which reads it: 0 on a muted
// channel is ignored, a value on an unmuted one is a volume. With volume 70, muting puts the
// slider on 0 and leaves 70 stored; unmuting puts it on 7.
void SettingPanel::ToggleMute(Channel channel) {
    PlayerSettingPersistentData* settings = Settings();
    if (!settings) {
        return;
    }
    AudioManager* audio = AudioManager::instance();
    auto showSlider = [](Ref<Slider>& slider, float value) {
        if (Slider* shown = slider.Get()) {
            shown->SetValue(value);
        }
    };
    switch (channel) {
    case Channel::Music:
        settings->bgmMute = !settings->bgmMute;
        if (settings->bgmMute) {
            if (audio) {
                audio->MuteBGM(true);
            }
            showSlider(bgmSlider, 0);
        } else {
            // The slider goes back before the music is unmuted, so a volume it reports is synced
            // first.
            showSlider(bgmSlider, static_cast<float>(settings->bgmVolume / 10));
            if (audio) {
                audio->MuteBGM(false);
            }
        }
        break;
    case Channel::Effects:
        settings->seMute = !settings->seMute;
        if (settings->seMute) {
            showSlider(seSlider, 0);
        } else {
            Play(SoundDefine::eSE::ClickOK);
            showSlider(seSlider, static_cast<float>(settings->seVolume / 10));
        }
        break;
    case Channel::Voice:
        settings->voiceMute = !settings->voiceMute;
        if (settings->voiceMute) {
            if (audio) {
                audio->StopVoice();
            }
            showSlider(voiceSlider, 0);
        } else {
            showSlider(voiceSlider, static_cast<float>(settings->voiceVolume / 10));
        }
        break;
    }
    ShowMute(channel);
}

void SettingPanel::ResetBGM() {
    Reset(Channel::Music);
}

void SettingPanel::ResetSE() {
    Reset(Channel::Effects);
}

void SettingPanel::ResetVoice() {
    Reset(Channel::Voice);
}

// Returns a channel to volume 50, unmuted. Unlike ToggleMute it moves the slider without notice,
// to step 5 for 50 / 10, and writes volume, flag and label itself, so OnSliderChanged does not run
// and no click sound plays.
void SettingPanel::Reset(Channel channel) {
    PlayerSettingPersistentData* settings = Settings();
    if (!settings) {
        return;
    }
    auto reset = [](Ref<Slider>& slider, Ref<Label>& label, int& volume, bool& muted) {
        muted = false;
        volume = 50;
        if (Slider* shown = slider.Get()) {
            shown->SetValueWithoutNotify(5);
        }
        if (Label* text = label.Get()) {
            text->text = "50";
        }
    };
    switch (channel) {
    case Channel::Music:
        reset(bgmSlider, bgmVolume, settings->bgmVolume, settings->bgmMute);
        // ToggleMute also mutes the music in the audio manager, so clearing the stored flag alone
        // would leave that mute in place.
        if (AudioManager* audio = AudioManager::instance()) {
            audio->MuteBGM(false);
        }
        break;
    case Channel::Voice:
        reset(voiceSlider, voiceVolume, settings->voiceVolume, settings->voiceMute);
        break;
    case Channel::Effects:
        reset(seSlider, seVolume, settings->seVolume, settings->seMute);
        break;
    }
    ShowMute(channel);
    SyncVolume();
}

// The first pass removes the screen and closes the gap; only if it was not found does a second
// pass place it. With slots A, B, C, a tap on B clears slot 1, moves C from slot 2 to slot 1 and
// clears slot 2, leaving A, C, empty. A tap on D then fills slot 2.
void SettingPanel::OnClickShortCut(eScreenId screenId) {
    PlayerSettingPersistentData* settings = Settings();
    if (!settings) {
        return;
    }
    OrderedMap<int32_t, eScreenId>& slots = settings->shortCutDict;
    bool found = false;
    for (int32_t slot = 0; slot < PlayerSettingPersistentData::ShortCutCount; ++slot) {
        auto it = slots.find(slot);
        // A slot missing from the map counts as empty, the same as one that holds Title.
        eScreenId held = it == slots.end() ? eScreenId::Title : it->second;
        if (!found && held == screenId) {
            found = true;
            slots.insert_or_assign(slot, eScreenId::Title);
            continue;
        }
        if (found) {
            // Every later place moves one to the left.
            slots.insert_or_assign(slot - 1, held);
            // Clearing the slot just moved leaves the last place empty at the end. The index slot
            // - 1 cannot fall below 0, because found was set in an earlier turn.
            slots.insert_or_assign(slot, eScreenId::Title);
        }
    }
    if (found) {
        Play(SoundDefine::eSE::ClickCancel);
    } else {
        // The first empty place is taken; with all places full the slots stay as they are and the
        // error sound plays.
        bool placed = false;
        for (int32_t slot = 0; slot < PlayerSettingPersistentData::ShortCutCount && !placed; ++slot) {
            auto it = slots.find(slot);
            if (it == slots.end() || it->second == eScreenId::Title) {
                slots.insert_or_assign(slot, screenId);
                placed = true;
            }
        }
        Play(placed ? SoundDefine::eSE::ClickOK : SoundDefine::eSE::ClickError);
    }
    // All icons are refreshed, since a removal also changes the numbers of the screens behind it.
    RefreshShortCuts();
}

void SettingPanel::RefreshShortCuts() {
    PlayerSettingPersistentData* settings = Settings();
    if (!settings) {
        return;
    }
    for (Ref<ShortCutIcon>& icon : shortCutIcons) {
        if (ShortCutIcon* shown = icon.Get()) {
            shown->Init(settings->shortCutDict);
        }
    }
}

} // namespace zorvan
