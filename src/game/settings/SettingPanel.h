#pragma once

#include "data/state/title/PlayerSettingPersistentData.h"
#include "framework/ScreenDefine.h"
#include "game/settings/SettingPanelBase.h"
#include "game/settings/ShortCutIcon.h"

#include <memory>
#include <vector>

namespace zorvan {

namespace Kerzo {
class KerzoToggleGroup;
}
class Image;
class Label;
class Scrollbar;
class SettingPanel;
class Slider;
struct SpriteAsset;

/// The page that edits the stored player settings: volumes and mutes, notifications, the battle's presentation and
/// the shortcut bar. Volumes, mutes and the battle settings are stored as they change; the notification and cut-in
/// flags when the page is hidden, and only once it has been opened, so a page that was never shown stores nothing.
class SettingPanel : public SettingPanelBase {
public:
    using eScreenId = ScreenDefine::eScreenId;

    Ref<Slider> bgmSlider;
    Ref<Slider> voiceSlider;
    Ref<Slider> seSlider;
    Ref<Label> bgmVolume;
    Ref<Label> voiceVolume;
    Ref<Label> seVolume;
    Ref<Kerzo::KerzoToggleGroup> apPushToggle;
    Ref<Kerzo::KerzoToggleGroup> spPushToggle;
    Ref<Kerzo::KerzoToggleGroup> expeditionPushToggle;
    Ref<Kerzo::KerzoToggleGroup> stopPushAtNightToggle;
    Ref<Kerzo::KerzoToggleGroup> cuttinToggle;
    Ref<Kerzo::KerzoToggleGroup> battleGraphicModeToggle;
    Ref<Kerzo::KerzoToggleGroup> battleFPSToggle;
    Ref<Kerzo::KerzoToggleGroup> screenResolutionModeToggle;
    Ref<Scrollbar> scrollbar;
    Ref<Image> BGMMuteImage;
    Ref<Image> VoiceMuteImage;
    Ref<Image> SEMueteImage;
    std::shared_ptr<const SpriteAsset> soundOnSprite;
    std::shared_ptr<const SpriteAsset> soundOffSprite;
    std::vector<Ref<ShortCutIcon>> shortCutIcons;

    void OnOpen() override;

    void OnBGMChanged(float value);
    void OnSEChanged(float value);
    void OnVoiceChange(float value);
    void OnClickBGMMuteButton();
    void OnClickSEMuteButton();
    void OnClickVoiceMuteButton();
    void ResetBGM();
    void ResetSE();
    void ResetVoice();
    /// Takes the screen out of the bar (the later ones move left) or puts it into the first empty place.
    void OnClickShortCut(eScreenId screenId);

    bool IsInitialized() const { return isInitialized; }

    static void Reflect(TypeBuilder<SettingPanel>& type);

protected:
    /// Follows the sliders and gives the shortcut icons their page.
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    enum class Channel { Music, Voice, Effects };

    PlayerSettingPersistentData* Settings();
    void OnSliderChanged(Channel channel, float value);
    void ToggleMute(Channel channel);
    void Reset(Channel channel);
    void ShowMute(Channel channel);
    void RefreshShortCuts();
    void FollowToggles();

    bool isAllowPushAP = true;
    bool isAllowPushSP = true;
    bool isAllowPushExpedition = true;
    bool stopPushAtNight = true;
    bool isShowCuttin = true;
    bool isInitialized = false;
    bool following = false;
};

} // namespace zorvan
