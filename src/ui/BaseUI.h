#pragma once

#include "core/SerialDisposable.h"
#include "core/Task.h"
#include "data/ShipType.h"
#include "data/model/CommonItemData.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/components/Camera.h"
#include "engine/text/Label.h"
#include "framework/KerzoSingletonComponent.h"
#include "framework/rpc/ErrorInfo.h"
#include "ui/BaseUIBridge.h"
#include "ui/GameRootPopupManager.h"
#include "ui/ItemDetailPopupManagerBase.h"
#include "ui/LoadingPlate.h"
#include "ui/MessageBoxHandler.h"
#include "ui/TutorialPaginationPopupBase.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

class UITweenSequence;

/// The persistent interface layer over every screen, from leaving the title until the end of the run: the fade
/// mask with the loading plate, the connecting indicator, the resources bar and level frame at the top, the bottom
/// frame, the back panel with the screen's title, the screen tutorial button, the shared sprite tables, and the
/// common popups. `IsInteractable` is the input gate that every gated control asks before it reacts.
class BaseUI : public Kerzo::SingletonComponent<BaseUI>, public BaseUIBridge {
public:
    enum class eState : int32_t { None = 0, FadeIn = 1, FadeOut = 2 };

    /// Seconds of one fade in or out.
    float _fadeInOutDuration = 0.5f;
    Ref<MessageBoxHandler> _messageBoxHandler;
    /// The resources bar's object; the home port puts its bar there, the layer only shows and hides it.
    Ref<Object> resourcesUI;
    Ref<UITweenSequence> resourceUIAnimation;
    Ref<Label> levelText;
    Ref<Image> expBar;
    Ref<Object> levelFrame;
    Ref<UITweenSequence> levelFrameAnimation;
    Ref<Object> topUIFrame;
    Ref<Object> bottomUIFrame;
    Ref<Object> backPanel;
    Ref<Button> backButton;
    Ref<Label> titleText;
    Ref<Label> titleEnglishText;
    Ref<UITweenSequence> backPanelAnim;
    Ref<Object> screenTutorialButton;
    Ref<GameRootPopupManager> popupManager;
    Ref<ItemDetailPopupManagerBase> itemDetailPopupManager;
    Ref<TutorialPaginationPopupBase> tutorialPaginationPopup;
    /// Found by its tag in `Initialize`; the layer's canvas and the screens' canvases draw through it.
    Ref<Camera> UICamera;
    Ref<Object> connecting;
    Ref<LoadingPlate> loadingPlate;
    Ref<CanvasGroup> maskGroup;
    /// Where the secretary stands with her bubble; her layer marks it (`SecretaryArea`) once it is built.
    Ref<RectTransform> secretaryArea;

    std::map<ShipType, std::shared_ptr<const SpriteAsset>> shipTypeIcon;
    std::map<ShipType, std::shared_ptr<const SpriteAsset>> shipTypeIconUI;
    std::map<int, std::shared_ptr<const SpriteAsset>> itemRarityFrame;
    std::map<int, std::shared_ptr<const SpriteAsset>> itemRarityBackground;
    std::map<int, std::shared_ptr<const SpriteAsset>> shipPlateRarityFrame;

    /// No remote call in flight, a scene manager alive, no popup or screen animation, no screen change, and no
    /// blocking animation on the stack.
    static bool IsInteractable();
    /// The gate without the call and screen-change tests, for controls that must work meanwhile.
    static bool IsInteractableWhenAnimation();

    /// How far the secretary's area reaches in from the right edge of the screen (x) and up from its bottom edge
    /// (y), in this layer's canvas units at the current screen size; nothing before her layer is built.
    glm::vec2 SecretaryClearance() const;

    bool isAtlasLoaded() const { return _isAtlasLoaded; }
    eState State() const { return _state; }

    void Initialize();
    /// Fills the sprite tables; `isAtlasLoaded` is true once it completes. A package that fails is logged and
    /// skipped.
    Task<void> LoadAtlas();
    /// Follows the player's experience in the level frame for the life of the layer; a second call follows the
    /// current player data in place of the first.
    void StartObserveExp();

    void FadeOut(std::function<void()> onFinish) override;
    void FadeIn(std::function<void()> onFinish) override;

    void ShowBottomUIFrame(bool isShow) override;
    void ShowBackPanel(bool isShow) override;
    void ShowResourcesBar(bool isShow) override;
    void ShowLevelFrame(bool isShow) override;
    void SetBackPanel(std::function<void()> onClickBack, const std::string& title,
                      const std::string& titleEnglish) override;
    void SetBackPanelContent(const std::string& title, const std::string& titleEN);
    void PlayBackPanelAnimation(bool isForward, std::function<void()> callback) override;
    void SetScreenTutorial(const std::vector<std::shared_ptr<const SpriteAsset>>& images) override;
    void ShowScreenTutorialPopup();
    /// Marks an object that stands over the screen as its popups do, its dimmer or its panel: while it shows, the
    /// screen tutorial button, which this layer draws over every screen, gives way to it as the rest of the screen
    /// does. An object is marked once however often it is given; a destroyed one drops out.
    static void AddScreenCover(Object& cover);
    /// Whether one of the marked objects shows now.
    static bool IsScreenCovered();
    /// The connecting indicator, while remote calls are in flight.
    void ShowConnecting(bool shown);
    /// Keeps the connecting indicator up until the hold is dropped, whatever the calls do meanwhile: for work that
    /// is not a call, such as downloads.
    std::shared_ptr<void> HoldConnecting();

    void ShowErrorPopupWithRetry(const ErrorInfo& errorInfo, std::function<void()> retry);
    void ShowErrorPopup(const std::string& errorName, const std::string& errorMessage);
    void ShowErrorPopupWithAction(const std::string& errorName, const std::string& errorMessage,
                                  std::function<void()> onFinishClosed);
    void ShowConfirmationPopup(const std::string& message, std::function<void()> onFinishCloseWhenClickLeft,
                               std::function<void()> onFinishCloseWhenClickRight, bool isHideRight);
    void ShowItemDetailPopup(const CommonItemData& data);
    /// True when a common popup was open and now closes.
    bool ClosePopup();
    void ShowMessageBox(const std::string& message);

    std::shared_ptr<const SpriteAsset> GetRarityBackground(int rarity) const;
    std::shared_ptr<const SpriteAsset> GetRarityFrame(int rarity) const;
    std::shared_ptr<const SpriteAsset> GetShipRarityFrame(int rarity) const;
    std::shared_ptr<const SpriteAsset> GetShipTypeIcon(ShipType type) const;
    std::shared_ptr<const SpriteAsset> GetShipTypeIconUI(ShipType type) const;

    /// Files the sprites of one of the three atlas packages into their tables, by name.
    void FileShipTypeIcons(std::map<ShipType, std::shared_ptr<const SpriteAsset>>& table,
                           const std::vector<std::shared_ptr<const SpriteAsset>>& sprites);
    void FileItemFrames(const std::vector<std::shared_ptr<const SpriteAsset>>& sprites);
    /// The level frame for experience `exp` at the player's current level.
    void ShowExp(int32_t exp);

    // The layer as navigation drives it.
    Observable<Signal> InitializeAndLoadAtlas() override;
    void ShowLoadingPlate() override;
    void UseUICamera(Canvas& canvas) override;
    bool CloseItemDetailPopup() override;
    bool CloseRootPopup() override;
    void DismissQuestion() override;
    bool CloseScreenTutorialPopup() override;

    static void Reflect(TypeBuilder<BaseUI>& type);

protected:
    void Init() override {}
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void UpdateConnecting();
    /// The screen has help pages to show.
    bool screenTutorialWanted = false;
    bool callsConnecting = false;
    int connectingHolds = 0;
    SerialDisposable expObserver;
    static Task<void> LoadAtlasOf(Ref<BaseUI> self);

    std::function<void()> _onFinishFadeInOut;
    eState _state = eState::None;
    float _fadeProgress = 0;
    Ref<Object> cachedBackPanelFrame;
    bool cachedBackPanelFrameFound = false;
    bool _isAtlasLoaded = false;
    bool tutorialPopupReady = false;
};

} // namespace zorvan
