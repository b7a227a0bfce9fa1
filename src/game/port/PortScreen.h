#pragma once

#include "core/SerialDisposable.h"
#include "data/master/Harbor.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/SpriteAsset.h"
#include "game/port/LoginBonusHandler.h"
#include "game/story/TutorialPhaseScreen.h"
#include "shell/ScreenBase.h"
#include "ui/widgets/InputGate.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace zorvan {

class Animator;
class AnimatorGraph;
struct LoginBonus;
class PortButtonAnimationPlayer;
struct Story;
struct TemplateAsset;
class TutorialPlayer;
enum class eTutorialPhase : int32_t;

/// The home port: the harbour by day or by night over a moving ocean, the six hub buttons into the other areas,
/// and the event button while a lane-map event runs. On arrival it plays the port's steps of the first-play
/// tutorial, or shows this login's bonus panels one after another, offers to resume an unfinished payment and
/// reports a map whose operation time ran out. Each entry also asks the weather for the secretary's lines.
class PortScreen : public ScreenBase, public TutorialPhaseScreen {
public:
    /// The location fix is tried once per run; the query goes out at every entry.
    static inline bool gpsGot = false;
    static inline float lat = 35.7f;
    static inline float lon = 139.77f;

    Ref<RectTransform> portRect;
    Ref<Object> oceanTr;
    std::vector<Ref<PortButtonAnimationPlayer>> buttonAnimationPlayers;
    Ref<Animator> eventMapButtonAnimator;
    Ref<Image> mask;
    Ref<Image> oceanRawImage;
    Ref<TutorialPlayer> tutorialPlayerPhase1;
    Ref<TutorialPlayer> tutorialPlayerPhase2;
    Ref<TutorialPlayer> tutorialPlayerPhase6;
    float portOriginScale = 0.8f;
    float portZoomInDuration = 0.5f;
    float portZoomInDelay = 0.2f;
    eHarborType _harborTypeInProgress = eHarborType::None;
    int32_t _mapIdInProgress = 0;
    std::shared_ptr<TemplateAsset> _itemPlateForLoginBonus;
    Ref<RectTransform> _loginBonusGroup;
    std::map<int32_t, std::shared_ptr<const SpriteAsset>> _bannerSpriteDic;
    std::shared_ptr<const SpriteAsset> _zazudavSprite;
    std::shared_ptr<TemplateAsset> _dailyTemplate;
    std::shared_ptr<TemplateAsset> _specialTemplate;
    std::deque<ILoginBonusHandler*> _handlerQueue;
    ILoginBonusHandler* _currentHandler = nullptr;

    /// The animator graph of the hub buttons.
    static constexpr const char* ButtonAnimatorPath = "ZorvanPrefabs/Animators/PortButton";

    /// Day (06:00 to 17:59 of the device's local hour) or night.
    static bool IsDayHour(int hour) { return hour >= 6 && hour <= 17; }

    void InitScreen() override;
    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;
    void OnPressBackKey() override {}

    void OnClickButton(int id);
    void OnClickEventButton();
    void ShowTutorialPhase2() override;
    void ShowLoginBonusOrOthers();
    void InitLoginBonusData();
    void ShowLoginBonus();
    /// The first filter of the story offer: not open yet, and triggered by launching an attack.
    static bool Comparer(const Story& story);
    /// Tries the location fix once per run, then runs `callBack`.
    static void StartGPS(std::function<void()> callBack);

    static void Reflect(TypeBuilder<PortScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override {}

private:
    /// The first-play tutorial's phase; its end when there is no record of it.
    static eTutorialPhase TutorialPhase();
    void LoadHarbour(bool day);
    void LoadButtonAnimator();
    void LoadTutorials();
    void LoadLoginBonusAssets();
    void ShowEventButton();
    void ShowPaymentPrompt();
    void CheckTimeOut();
    void OfferStory();
    void BuildLoginBonusPanel(size_t index);
    std::shared_ptr<const AnimatorGraph> _buttonAnimator;
    /// Kept while the port lives, so that the login bonus stamps find their graph loaded.
    std::shared_ptr<const AnimatorGraph> _receivedEffectGraph;
    std::shared_ptr<TemplateAsset> _harbourTemplate;
    std::shared_ptr<TemplateAsset> _oceanTemplate;
    std::shared_ptr<const SpriteAsset> _harbourSprite;
    std::shared_ptr<const SpriteAsset> _oceanSprite;
    std::shared_ptr<TemplateAsset> _tutorialPhase1;
    std::shared_ptr<TemplateAsset> _tutorialPhase2;
    std::shared_ptr<TemplateAsset> _tutorialPhase6;
    std::vector<std::shared_ptr<const LoginBonus>> _bonusesToBuild;
    SerialDisposable oceanTexture;
    CompositeDisposable loginBonusBuild;
    /// Holds input from the arrival until the first hub button is in.
    InputGate::Block arrivalBlock;
};

} // namespace zorvan
