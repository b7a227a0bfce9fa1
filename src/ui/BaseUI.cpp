/*
 * Drives the interface layer that stays around the screens: frames, back panel, tutorial button,
 * connecting indicator and popups. Screens reach it through BaseUIBridge, where the singleton
 * instance publishes itself on waking. Parts wired in the template may be absent, so methods test
 * each one before use. Most calls act at once, but the tutorial button is also rechecked in
 * LateUpdate, since popups registered as screen covers can hide it at any time.
 */
#include "ui/BaseUI.h"

#include "core/Log.h"
#include "core/Rx.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/widgets/InputGate.h"

#include <algorithm>
#include <string_view>

namespace zorvan {

void BaseUI::Reflect(TypeBuilder<BaseUI>& type) {
    type.Field("_fadeInOutDuration", &BaseUI::_fadeInOutDuration)
        .Field("_messageBoxHandler", &BaseUI::_messageBoxHandler)
        .Field("resourcesUI", &BaseUI::resourcesUI)
        .Field("resourceUIAnimation", &BaseUI::resourceUIAnimation)
        .Field("levelText", &BaseUI::levelText)
        .Field("expBar", &BaseUI::expBar)
        .Field("levelFrame", &BaseUI::levelFrame)
        .Field("levelFrameAnimation", &BaseUI::levelFrameAnimation)
        .Field("topUIFrame", &BaseUI::topUIFrame)
        .Field("bottomUIFrame", &BaseUI::bottomUIFrame)
        .Field("backPanel", &BaseUI::backPanel)
        .Field("backButton", &BaseUI::backButton)
        .Field("titleText", &BaseUI::titleText)
        .Field("titleEnglishText", &BaseUI::titleEnglishText)
        .Field("backPanelAnim", &BaseUI::backPanelAnim)
        .Field("screenTutorialButton", &BaseUI::screenTutorialButton)
        .Field("popupManager", &BaseUI::popupManager)
        .Field("itemDetailPopupManager", &BaseUI::itemDetailPopupManager)
        .Field("tutorialPaginationPopup", &BaseUI::tutorialPaginationPopup)
        .Field("connecting", &BaseUI::connecting)
        .Field("loadingPlate", &BaseUI::loadingPlate)
        .Field("maskGroup", &BaseUI::maskGroup)
        .Method("ShowScreenTutorialPopup", &BaseUI::ShowScreenTutorialPopup);
}

bool BaseUI::IsInteractable() {
    return InputGate::IsInteractable();
}

bool BaseUI::IsInteractableWhenAnimation() {
    return InputGate::IsInteractableWhenAnimation();
}

void BaseUI::Awake() {
    Kerzo::SingletonComponent<BaseUI>::Awake();
    // The base Awake settles which object is the instance, so it runs first. A second layer is not
    // published and leaves the bridge to the working one.
    if (instance() == this) {
        BaseUIBridge::Set(this);
    }
}

void BaseUI::OnDestroy() {
    // Only the published layer clears the bridge; a duplicate that is destroyed must not cut off
    // the one in use.
    if (BaseUIBridge::Current() == this) {
        BaseUIBridge::Set(nullptr);
    }
}

// Bottom frame, level frame and back panel start hidden; ScreenBase shows the ones a screen needs
// once its fade-in calls back.
void BaseUI::Start() {
    ShowBottomUIFrame(false);
    if (Object* frame = levelFrame.Get()) {
        frame->SetActive(false);
    }
    ShowBackPanel(false);
}

void BaseUI::Initialize() {
    _isAtlasLoaded = false;
    Object* tagged = GetWorld().FindWithTag("UICamera");
    UICamera = tagged ? tagged->GetComponent<Camera>() : nullptr;
    if (Canvas* own = GetObject().GetComponent<Canvas>()) {
        UseUICamera(*own);
    }
}

Observable<Signal> BaseUI::InitializeAndLoadAtlas() {
    // Runs during the call itself, so UICamera has been looked up by the time the caller gets the
    // observable.
    Initialize();
    Ref<BaseUI> self(this);
    return Rx::FromTask([self]() { return LoadAtlasOf(self); });
}

void BaseUI::UseUICamera(Canvas& canvas) {
    // The interface camera draws one layer: a canvas that draws through it joins that layer.
    if (Canvas* own = GetObject().GetComponent<Canvas>(); own && own != &canvas) {
        canvas.cameraLayer = own->cameraLayer;
    }
}

// How far the secretary's area reaches in from the right edge and up from the bottom edge, in
// canvas units. It is zero when the area or the canvas is absent.
glm::vec2 BaseUI::SecretaryClearance() const {
    RectTransform* area = secretaryArea.Get();
    const Canvas* canvas = GetObject().GetComponent<Canvas>();
    if (!area || !canvas) {
        return glm::vec2(0);
    }
    glm::vec3 corners[4];
    area->WorldCorners(corners);
    const Transform& root = canvas->GetObject().transform;
    // Corners 0 and 2 are the bottom left and top right. The sums below take the canvas origin to
    // be its centre. On a 1920 x 1080 canvas half is (960, 540), so low.x = 600 and high.y = -300
    // give (360, 240). An area wholly outside an edge would come out negative and is raised to 0.
    glm::vec2 low(root.InverseTransformPoint(corners[0]));
    glm::vec2 high(root.InverseTransformPoint(corners[2]));
    glm::vec2 half = canvas->Size() * 0.5f;
    return glm::max(glm::vec2(half.x - low.x, high.y + half.y), glm::vec2(0));
}

void BaseUI::ShowLoadingPlate() {
    if (LoadingPlate* plate = loadingPlate.Get()) {
        // The tips are set before the plate is activated, so it does not appear with the previous
        // ones.
        plate->ShowTips();
        plate->GetObject().SetActive(true);
    }
    if (CanvasGroup* mask = maskGroup.Get()) {
        mask->SetAlpha(1);
        mask->blocksRaycasts = true;
    }
}

// Sets only the calls' own flag. While a hold from HoldConnecting is alive, passing false leaves
// the indicator on.
void BaseUI::ShowConnecting(bool shown) {
    callsConnecting = shown;
    UpdateConnecting();
}

std::shared_ptr<void> BaseUI::HoldConnecting() {
    ++connectingHolds;
    UpdateConnecting();
    Ref<BaseUI> self(this);
    // A shared_ptr runs its deleter even for a null pointer, so the last copy to go releases the
    // hold. The pointer itself tests as null, which says nothing about whether the hold is alive.
    // With two holds the count is 2; releasing one leaves 1 and the indicator stays, and releasing
    // the other hides it unless callsConnecting is set.
    return std::shared_ptr<void>(nullptr, [self](void*) {
        if (BaseUI* layer = self.Get()) {
            --layer->connectingHolds;
            layer->UpdateConnecting();
        }
    });
}

void BaseUI::UpdateConnecting() {
    // Both sources are weighed here in one place, so neither can switch the indicator off while
    // the other still needs it.
    if (Object* indicator = connecting.Get()) {
        indicator->SetActive(callsConnecting || connectingHolds > 0);
    }
}

void BaseUI::ShowBottomUIFrame(bool isShow) {
    if (Object* frame = bottomUIFrame.Get()) {
        frame->SetActive(isShow);
    }
}

void BaseUI::ShowBackPanel(bool isShow) {
    if (Object* panel = backPanel.Get()) {
        panel->SetActive(isShow);
    }
}

// Showing activates bar and frame before the animation plays on them. Hiding only plays the
// animation in reverse and deactivates nothing here; it is skipped when the top frame is already
// inactive.
void BaseUI::ShowResourcesBar(bool isShow) {
    Object* top = topUIFrame.Get();
    if (isShow) {
        if (Object* bar = resourcesUI.Get()) {
            bar->SetActive(true);
        }
        if (top) {
            top->SetActive(true);
        }
        if (UITweenSequence* animation = resourceUIAnimation.Get()) {
            animation->Play(nullptr, false, 0);
        }
    } else if (top && top->ActiveSelf()) {
        if (UITweenSequence* animation = resourceUIAnimation.Get()) {
            animation->PlayReverse(nullptr, false, 0);
        }
    }
}

// As with the resources bar, hiding is left to the reverse animation and the frame object stays
// active as far as this method goes.
void BaseUI::ShowLevelFrame(bool isShow) {
    UITweenSequence* animation = levelFrameAnimation.Get();
    if (isShow) {
        if (Object* frame = levelFrame.Get()) {
            frame->SetActive(true);
        }
        if (animation) {
            animation->Play(nullptr, false, 0);
        }
    } else if (animation) {
        animation->PlayReverse(nullptr, false, 0);
    }
}

void BaseUI::SetBackPanel(std::function<void()> onClickBack, const std::string& title,
                          const std::string& titleEnglish) {
    if (Button* button = backButton.Get()) {
        // Every showing of a screen sets its handler again. Without the removal the handlers would
        // pile up and one press would go back several times. An empty handler leaves the button
        // without effect.
        button->onClick.RemoveAllListeners();
        if (onClickBack) {
            button->onClick.AddListener(std::move(onClickBack));
        }
    }
    SetBackPanelContent(title, titleEnglish);
}

void BaseUI::SetBackPanelContent(const std::string& title, const std::string& titleEN) {
    if (Label* label = titleText.Get()) {
        label->SetText(title);
    }
    if (Label* label = titleEnglishText.Get()) {
        // The English titles are broken in two for a stacked caption; under the title they read on one line.
        std::string line = titleEN;
        for (const std::string_view lineBreak : {std::string_view("<br>"), std::string_view("\n")}) {
            // Each break becomes one space and the search goes on behind it, so "A<br>B\nC" reads
            // "A B C". Two breaks in a row leave two spaces.
            for (size_t at = line.find(lineBreak); at != std::string::npos; at = line.find(lineBreak, at + 1)) {
                line.replace(at, lineBreak.size(), " ");
            }
        }
        label->SetText(line);
    }
}

// A callback is either handed to the animation or called at once, because a screen's out animation
// waits on it through ScreenBase::SetAndPlayAnimation.
void BaseUI::PlayBackPanelAnimation(bool isForward, std::function<void()> callback) {
    if (!cachedBackPanelFrameFound) {
        // The lookup happens once even if it finds nothing, so a back panel that is wired later is
        // not noticed here.
        cachedBackPanelFrameFound = true;
        cachedBackPanelFrame = backPanel ? backPanel->Child(0) : nullptr;
    }
    UITweenSequence* animation = backPanelAnim.Get();
    if (isForward) {
        if (animation) {
            animation->Play(std::move(callback), true, 0);
        } else if (callback) {
            callback();
        }
        return;
    }
    Object* frame = cachedBackPanelFrame.Get();
    // A frame that is not active has nothing to play out, so the callback runs straight away and
    // the caller is not kept waiting.
    if (frame && frame->ActiveSelf() && animation) {
        animation->PlayReverse(std::move(callback), true, 0);
    } else if (callback) {
        callback();
    }
}

namespace {

// One list for the whole program and not per layer. It holds Refs, which read as null once the
// object is destroyed, so covers need not sign off.
std::vector<Ref<Object>>& ScreenCovers() {
    static std::vector<Ref<Object>> covers;
    return covers;
}

} // namespace

void BaseUI::AddScreenCover(Object& cover) {
    std::vector<Ref<Object>>& covers = ScreenCovers();
    // Destroyed covers are cleared out at each registration, which keeps the list from growing as
    // popups come and go. Registering the same object twice keeps one entry.
    std::erase_if(covers, [](const Ref<Object>& held) { return !held; });
    if (std::none_of(covers.begin(), covers.end(), [&](const Ref<Object>& held) { return held.Get() == &cover; })) {
        covers.emplace_back(&cover);
    }
}

bool BaseUI::IsScreenCovered() {
    return std::any_of(ScreenCovers().begin(), ScreenCovers().end(), [](const Ref<Object>& held) {
        const Object* cover = held.Get();
        // Tests the whole hierarchy, so a cover that is active itself but sits under an inactive
        // parent does not count.
        return cover && cover->ActiveInHierarchy();
    });
}

void BaseUI::LateUpdate() {
    // After every update of the frame, so that a popup opened by a tap this frame already stands over it.
    if (Object* button = screenTutorialButton.Get()) {
        bool shown = screenTutorialWanted && !IsScreenCovered();
        // SetActive is called only on a real change, not every frame.
        if (button->ActiveSelf() != shown) {
            button->SetActive(shown);
        }
    }
}

void BaseUI::SetScreenTutorial(const std::vector<std::shared_ptr<const SpriteAsset>>& images) {
    Object* button = screenTutorialButton.Get();
    TutorialPaginationPopupBase* pages = tutorialPaginationPopup.Get();
    // Remembers the wish apart from the button's state, so LateUpdate can bring the button back
    // when the last cover goes.
    screenTutorialWanted = !images.empty() && pages;
    // No pages and no popup to show them end the same way, with the button hidden. Only the second
    // case is logged, since a screen without pages is normal.
    if (images.empty() || !pages) {
        if (!images.empty()) {
            Log::Warning("[BaseUI] no tutorial page popup to show {} pages in", images.size());
        }
        if (button) {
            button->SetActive(false);
        }
        // Pages left open by the back key belong to the screen that went; they do not stay over this one.
        if (pages) {
            pages->GetObject().SetActive(false);
        }
        return;
    }
    if (button) {
        button->SetActive(!IsScreenCovered());
    }
    // The popup is initialised once, on the first screen that has pages, and before it receives
    // any images. Later screens only replace the images.
    if (!tutorialPopupReady) {
        tutorialPopupReady = true;
        pages->Init();
    }
    pages->SetImages(images);
}

void BaseUI::ShowScreenTutorialPopup() {
    if (TutorialPaginationPopupBase* pages = tutorialPaginationPopup.Get()) {
        pages->Open();
    }
}

// Without a popup manager the request is dropped silently and retry is never called. The other
// error popups and the confirmation popup behave the same way, so no flow should rely on their
// callbacks alone.
void BaseUI::ShowErrorPopupWithRetry(const ErrorInfo& errorInfo, std::function<void()> retry) {
    if (GameRootPopupManager* popups = popupManager.Get()) {
        popups->OpenErrorPopup(errorInfo.errorName, errorInfo.errorMessage, std::move(retry));
    }
}

void BaseUI::ShowErrorPopup(const std::string& errorName, const std::string& errorMessage) {
    if (GameRootPopupManager* popups = popupManager.Get()) {
        popups->OpenErrorPopup(errorName, errorMessage);
    }
}

void BaseUI::ShowErrorPopupWithAction(const std::string& errorName, const std::string& errorMessage,
                                      std::function<void()> onFinishClosed) {
    if (GameRootPopupManager* popups = popupManager.Get()) {
        popups->OpenErrorPopupWithAction(errorName, errorMessage, std::move(onFinishClosed));
    }
}

void BaseUI::ShowConfirmationPopup(const std::string& message, std::function<void()> onFinishCloseWhenClickLeft,
                                   std::function<void()> onFinishCloseWhenClickRight, bool isHideRight) {
    if (GameRootPopupManager* popups = popupManager.Get()) {
        popups->OpenConfirmationPopup(message, std::move(onFinishCloseWhenClickLeft),
                                      std::move(onFinishCloseWhenClickRight), isHideRight);
    }
}

void BaseUI::ShowItemDetailPopup(const CommonItemData& data) {
    if (ItemDetailPopupManagerBase* details = itemDetailPopupManager.Get()) {
        details->OpenItemDetailPopup(data);
    } else {
        Log::Warning("[BaseUI] no item detail popup to show item {} in", data.id);
    }
}

// True only when a popup was really closed, which lets a caller go on to the next thing to close
// on false.
bool BaseUI::ClosePopup() {
    GameRootPopupManager* popups = popupManager.Get();
    return popups && popups->ClosePopup();
}

void BaseUI::DismissQuestion() {
    if (GameRootPopupManager* popups = popupManager.Get()) {
        popups->DismissQuestion();
    }
}

bool BaseUI::CloseRootPopup() {
    return ClosePopup();
}

bool BaseUI::CloseScreenTutorialPopup() {
    TutorialPaginationPopupBase* pages = tutorialPaginationPopup.Get();
    // Judged by the popup object's own active flag: a hidden popup is not closed again and the
    // answer is false.
    if (!pages || !pages->GetObject().ActiveSelf()) {
        return false;
    }
    pages->Close();
    return true;
}

bool BaseUI::CloseItemDetailPopup() {
    ItemDetailPopupManagerBase* details = itemDetailPopupManager.Get();
    return details && details->ClosePopup();
}

void BaseUI::ShowMessageBox(const std::string& message) {
    if (MessageBoxHandler* box = _messageBoxHandler.Get()) {
        box->Show(message);
    }
}

} // namespace zorvan
