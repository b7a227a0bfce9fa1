#pragma once

#include "core/CompositeDisposable.h"
#include "core/ReactiveProperty.h"
#include "core/SerialDisposable.h"
#include "data/state/port/ZazudavConversation.h"
#include "data/state/port/ZazudavSerif.h"
#include "engine/animation/Tween.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Reflection.h"
#include "engine/text/Label.h"
#include "framework/KerzoSingletonComponent.h"
#include "framework/ScreenDefine.h"

#include <functional>
#include <memory>
#include <optional>

namespace zorvan {

class LayeredModelController;
class UITweenSequence;

/// What the secretary asks of its full-screen panel, which fills it in while it lives.
class ZazudavPanel {
public:
    virtual ~ZazudavPanel() = default;
    virtual void LoadAsync() = 0;
    virtual void OnPushBackKey() = 0;
    /// Closes the panel for a mission jump; `onClosed` runs once it has.
    virtual void OnRunMission(std::function<void()> onClosed) = 0;
    virtual void OnJumpToSetting() = 0;
    /// The panel's own line label.
    virtual void SetSerifText(const std::string& content) = 0;
};

/// The one secretary of the run. On every screen but the battle, its result, the title, the gacha performances and
/// the story it shows the secretary ship as an icon at the screen's edge with a speech bubble, picks and says her
/// lines, answers taps and double taps, announces completed missions and returned expeditions, and hands over to
/// the full-screen panel. Its lines and their pools live in the ship's line asset.
class ZazudavController : public Kerzo::SingletonComponent<ZazudavController> {
public:
    using eScreenId = ScreenDefine::eScreenId;
    enum class eState : int32_t { Preparing = 0, Idel = 1, Talking = 2, Disabled = 3 };
    using Line = ZazudavSerif::SerifBase;

    static constexpr float COOL_DOWN_TIME = 0.3f;
    static constexpr float SERIF_INOUT_TIME = 0.5f;
    static constexpr float ZAZUDAV_ICON_IN_POS_X = -173;
    static constexpr float ZAZUDAV_ICON_OUT_POS_X = 100;
    /// How long a line without voice stays.
    static constexpr float NO_VOICE_SECONDS = 5;

    ReactiveProperty<eState> status{eState::Preparing};
    int32_t currentZazudavId = 0;
    bool hasVoice = false;
    std::shared_ptr<ZazudavSerif> serif;
    std::optional<Line> currentSerif;
    eTalkingPhase currentTalkingPhase = eTalkingPhase::Level2;
    bool isFullScreenMode = false;
    bool isPlayingNoVoiceSerif = false;
    bool isClickCoolDown = false;
    float coolDownTimer = 0;
    bool isDoubleClickSerif = false;
    bool hasTalkedSpecialDay = false;
    bool hasTalkedLoading = false;
    bool hasMissionCompleted = false;
    bool hasExpeditionReturned = false;
    /// A two-ship conversation is playing; set by the conversations.
    bool isPlayingConversation = false;
    std::function<void()> onFinishSpecial;
    std::function<void()> cachedCallback;
    Ref<Object> layeredModelObject;
    Ref<LayeredModelController> layeredModelController;

    // Views, set in the template.
    Ref<RectTransform> zazudavRoot;
    Ref<Object> zazudavSerifBG;
    Ref<Label> zazudavSerifText;
    Ref<Image> zazudavModelIcon;
    Ref<Image> zazudavIcon;
    Ref<Object> missionMark;
    Ref<Object> upTri;
    Ref<Object> expeditionMark;
    Ref<Object> leftTri;
    Ref<Object> upFrame;
    Ref<Object> leftFrame;
    Ref<Object> loadingMark;
    Ref<Object> ConversationStartButton;
    Ref<Object> blocker;
    /// The bubble's in and out sequence.
    Ref<UITweenSequence> serifTweener;

    // The two-ship conversation with the show girl of a room.
    std::shared_ptr<ZazudavConversation> conversation;
    std::optional<ZazudavConversation::Serif> currentPhase;
    /// The next line to show.
    size_t conversationIndex = 0;
    /// The conversation the start button offers.
    int32_t currentConversationId = 0;
    bool hasConversationVoice = false;

    /// The full panel while it lives; it installs itself.
    ZazudavPanel* panel = nullptr;
    /// Opens the shortcut ring; set by the ring while it lives.
    std::function<void()> openShortCut;

    bool isLoading() const { return _isLoading; }
    void isLoading(bool value);

    void SetZazudav(int32_t shipId);
    void OnScreenChanged(eScreenId screenId);
    /// Says the next line of the current phase.
    void DoTalk();
    /// Says `line`; given none, ends the talk and says the next line of the phase then current, once.
    void DoTalk(std::optional<Line> line);
    void DoTalkSpecial(ZazudavSerif::eSpecialType type, std::function<void()> onFinish = {});
    void DoTalkNotification();
    void OnFinishTalk(bool isReset);
    void ForceEndTalking(bool isReset, bool isStopVoice);
    void SwitchTalkMode(bool isFullZazudav);
    void OpenZazudavCanvas();
    void OnTapZazudav();
    void OnPushBackKey();
    void OnRunMission(eScreenId screenId);
    /// Shows the mission badge in place of the upward arrow, as a reply carrying "quest" asks.
    void OnMissionCompleted();
    void PlayZazudavIconAnimation(bool forward, std::function<void()> callback);
    void PlayZazudavSerifAnimation(bool forward, std::function<void()> callback, bool isAutoLoadCurrentSerif);

    /// Offers the first conversation of the secretary with the show girl `showGirlId`, when there is one.
    bool CheckConversation(int32_t showGirlId);
    /// The start button: loads the offered conversation and plays its first line.
    void LoadAndPlayConversation();
    /// A tap during a conversation: the voice stops and the next line shows.
    void OnClickBlocker();
    /// Shows the next line, or closes the bubble after the last.
    void PlayConversationSub();

    static void Reflect(TypeBuilder<ZazudavController>& type);

protected:
    void Init() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStatus(eState state);
    void DoTalkUI();
    void StartNoVoiceWait();
    void CancelNoVoiceWait();
    void InitZazudavModel();
    void InitZazudavImage();
    void SetModelIconTexture();
    bool IsTutorialFinished() const;
    static bool IsSilentScreen(eScreenId screenId);
    static eScreenId NextScreen();
    void Say(Line line);

    bool _isLoading = false;
    /// A failed pick is being retried; a second failure stays silent.
    bool retryingPick = false;
    /// Counts bubble plays, so that the end of a stopped one never runs a later one's callback.
    int bubblePlay = 0;
    SerialDisposable statusDisposable;
    SerialDisposable noVoiceWait;
    SerialDisposable voiceEnd;
    SerialDisposable serifLoad;
    SerialDisposable modelLoad;
    SerialDisposable conversationLoad;
    Tween iconSlide;
    CompositeDisposable listening;
};

} // namespace zorvan
