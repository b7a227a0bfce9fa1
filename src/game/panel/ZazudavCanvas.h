#pragma once

#include "core/CompositeDisposable.h"
#include "core/SerialDisposable.h"
#include "core/Task.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Reflection.h"
#include "engine/text/Label.h"
#include "framework/JSingletonComponent.h"
#include "framework/loader/TaskQueue.h"
#include "game/port/ZazudavController.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zorvan {

class Camera;
class FilledBarHelper;
class RenderTarget;
class TutorialPlayer;
class UITweenSequence;
class ZazudavPopupManager;

/// The secretary's full-screen panel, made once under the base layer and shown while the player keeps it open:
/// the secretary large, the clock, the AP and SP gauges with their recovery countdowns, the badges of unreceived
/// presents and unread messages, the number of completed missions and the buttons of the feature popups. Opening
/// it fetches the presents (at most every 30 minutes), delivers the messages that time brings and fetches the
/// missions, one after another; any failure on the way hands the secretary back to her icon.
class ZazudavCanvas : public J::SingletonComponent<ZazudavCanvas>, public ZazudavPanel {
public:
    /// How long the presents fetched stay fresh.
    static constexpr int64_t MAIL_REFRESH_MINUTES = 30;
    /// Seconds per recovered AP or SP point.
    static constexpr int64_t RECOVERY_SECONDS = 240;
    /// Where the extra bar of an overflowing gauge ends.
    static constexpr int32_t GAUGE_OVERFLOW_SCALE = 100000;
    /// Width of the still picture of the globe behind the open panel.
    static constexpr int GLOBE_STILL_WIDTH = 960;
    /// The object whose camera draws the globe on the world map's screens.
    static constexpr std::string_view GLOBE_CAMERA_NAME = "EarthRenderCamera";

    Ref<Object> canvas;
    Ref<Label> _time;
    Ref<RectTransform> _timeBG;
    Ref<Label> _serif;
    Ref<Image> zazudavImage;
    Ref<Image> zazudavModelImage;
    Ref<RectTransform> backFrame;
    Ref<Label> apProgressLabel;
    Ref<Label> spProgressLabel;
    Ref<FilledBarHelper> apBaseProgress;
    Ref<FilledBarHelper> spBaseProgress;
    Ref<FilledBarHelper> apExtraProgress;
    Ref<FilledBarHelper> spExtraProgress;
    Ref<Label> apRemainTime;
    Ref<Label> spRemainTime;
    Ref<UITweenSequence> uiAnimation;
    Ref<Object> closeButton;
    Ref<ZazudavPopupManager> popupManager;
    Ref<Image> backRenderTexture;
    Ref<Object> presentBoxNew;
    Ref<Object> messageBoxNew;
    Ref<Label> missionNewNum;
    /// The feature buttons, which their popups grow out of.
    Ref<RectTransform> infoButton;
    Ref<RectTransform> presentButton;
    Ref<RectTransform> missionButton;
    Ref<RectTransform> messageButton;
    Ref<RectTransform> settingButton;
    /// The tutorial step players of this opening, by slot.
    std::map<int, Ref<TutorialPlayer>> tutorialPlayer;
    /// The picture and tutorial templates one opening loads, at most `MaxLoads` at a time.
    J::TaskQueue loadList;
    static constexpr int MaxLoads = 8;

    CanvasGroup* canvasGroup();

    void Open() { LoadAsync(); }
    void LoadAsync() override;
    void Setup();
    void SetupTime();
    void SetupApSp();
    void Close(std::function<void()> callback);
    void ShowClose(bool isShow);
    void OnPushBackKey() override;
    void OnRunMission(std::function<void()> callback) override;
    void OnJumpToSetting() override;
    void SetSerifText(const std::string& content) override;
    void ResetAll();
    /// Bound to the close button.
    void OnClickClose() { Close({}); }
    /// Bound to the feature buttons: each opens its popup out of the button's rect.
    void OnClickInfo();
    void OnClickPresentBox();
    void OnClickMission();
    void OnClickMessageBox();
    void OnClickSetting();

    /// Plays tutorial slot `slot`, then `onFinish`; a slot this opening has no player for goes on at once.
    void PlayTutorial(int slot, std::function<void()> onFinish);
    /// Counts the completed missions into `missionNewNum` and returns the count.
    int32_t RefreshMissionCount();
    /// Shows `presentBoxNew` exactly when presents wait, and `messageBoxNew` when a message is unread.
    void RefreshPresentBadge();
    void RefreshMessageBadge();

    /// The AP or SP gauge label, "<color=#FFAF3C>value</color>/max".
    static std::string GaugeText(int32_t value, int32_t max);
    /// The base and extra bar fills of a gauge; a maximum of 0 or less shows a full base bar.
    static std::pair<float, float> GaugeFill(int32_t value, int32_t max);
    /// The countdown to the next recovery point, "mm:ss", or "--:--" at or above the maximum.
    static std::string RemainText(int32_t value, int32_t max, int64_t lastUpdate, int64_t now);
    /// The size of the globe's still picture and of its frame on the 1920-wide canvas, for a screen of that
    /// aspect ratio (clamped to 4:3 .. 16:9).
    static std::pair<glm::ivec2, glm::ivec2> GlobeStillSize(int screenWidth, int screenHeight);

    static void Reflect(TypeBuilder<ZazudavCanvas>& type);

protected:
    void SingletonAwake() override;
    void SingletonOnDestroy() override;

private:
    static Task<void> Opening(Ref<ZazudavCanvas> self);
    void AfterInAnimation();
    void FinishClose(std::function<void()> callback);
    void RunTutorialSequence();
    bool UsesModel() const;
    /// Her picture, at its own size and in her place for the panel.
    void ShowPicture(int32_t shipId, const std::shared_ptr<SpriteAsset>& picture);
    Image* PictureInUse() const;
    void FreezeGlobe();
    void ThawGlobe();
    void FreezeOcean(bool freeze);

    /// Found on `canvas` on first use of `canvasGroup`, then kept.
    Ref<CanvasGroup> _canvasGroup;
    CompositeDisposable disposables;
    SerialDisposable opening;
    SerialDisposable delayed;
    bool isOpening = false;
    bool isShown = false;
    Ref<Camera> frozenGlobe;
    std::shared_ptr<RenderTarget> globeTexture;
};

} // namespace zorvan
