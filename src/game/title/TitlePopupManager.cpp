/*
 * Opens the title's popups, each built from a frame and a content piece that are kept in
 * references and offered again on the next opening. Most public Open methods pass through
 * WhenLookReady, which runs the matching Show method at once or after the shared pictures have
 * loaded. Several popups share a frame, so each Show method sets title, buttons and, where it
 * differs, size again before opening. Escape and the close buttons lead to the same closing paths,
 * and onDismissMessage holds what Escape means for the two-button message.
 */
#include "game/title/TitlePopupManager.h"

#include "core/ExceptionMessage.h"
#include "core/Log.h"
#include "data/UILanguage.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/WorkDataManager.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/input/Keyboard.h"
#include "framework/GameDefine.h"
#include "framework/Utility.h"
#include "framework/loader/AssetLoader.h"
#include "framework/loader/LoaderServices.h"
#include "framework/rpc/RpcManager.h"
#include "game/settings/SmallPopups.h"
#include "game/title/AccountSettingPanel.h"
#include "game/title/ChangeNamePopup.h"
#include "game/title/TitleScreen.h"
#include "protocol/player/profile.grpc.pb.h"
#include "shell/SceneManager.h"
#include "ui/BaseUI.h"
#include "ui/BaseUIErrorPresenter.h"
#include "ui/ClosingButton.h"
#include "ui/CommonUIAssets.h"
#include "ui/WebViewController.h"

namespace zorvan {

namespace {

std::string Text(TextId id) {
    return ZorvanUtility::GetUILanuage(id);
}

} // namespace

void TitlePopupManager::Reflect(TypeBuilder<TitlePopupManager>& type) {
    type.Base<CommonPopupManager>()
        .Field("_messagePopupTemplate", &TitlePopupManager::_messagePopupTemplate)
        .Field("_webViewTemplate", &TitlePopupManager::_webViewTemplate)
        .Field("_agreementPopupTemplate", &TitlePopupManager::_agreementPopupTemplate)
        .Field("_changeNamePopupTemplate", &TitlePopupManager::_changeNamePopupTemplate)
        .Field("_accountPopupTemplate", &TitlePopupManager::_accountPopupTemplate)
        .Field("_cdnNodeSelectPopupTemplate", &TitlePopupManager::_cdnNodeSelectPopupTemplate)
        .Method("OpenSupport", &TitlePopupManager::OpenSupport)
        .Method("OpenAccountLoginPopup", &TitlePopupManager::OpenAccountLoginPopup)
        .Method("OpenCDNNodeSelect", &TitlePopupManager::OpenCDNNodeSelect);
}

std::string TitlePopupManager::NewsUrl() {
    return GameDefine::WebHost() + "/news_forgame.html";
}

std::string TitlePopupManager::SupportUrl() {
    return GameDefine::WebHost() + "/faq_forgame.html";
}

void TitlePopupManager::Awake() {
    // Until the base UI layer exists, failed calls show their popups here.
    Ref<TitlePopupManager> self(this);
    // The handler is kept outside this component, so it holds a checked reference instead of a
    // bare pointer. False tells the presenter that no popup was taken on here.
    BaseUIErrorPresenter::SetTitlePopup([self](const std::string& title, const std::string& message,
                                               const std::string& leftLabel, std::function<void()> onLeft) {
        TitlePopupManager* popups = self.Get();
        if (!popups) {
            return false;
        }
        // Returns true even when the popup has to wait for its pictures, because opening may be
        // deferred.
        popups->OpenCommonMessagePopup(title, message,
                                       ButtonData(UIPopup::eButtonType::Left, leftLabel, std::move(onLeft)));
        return true;
    });
}

void TitlePopupManager::OnDestroy() {
    // Removes the handler set in Awake, so that failed calls stop coming to a destroyed manager.
    BaseUIErrorPresenter::SetTitlePopup(nullptr);
}

// One-button and two-button messages keep separate frames and contents, so showing one kind does
// not rebuild the buttons of the other. The current frame and content are passed in and the
// results stored back, ready for the next message.
void TitlePopupManager::ShowCommonMessagePopup(const std::string& title, const std::string& message, ButtonData left,
                                               std::optional<ButtonData> right, std::function<void()> onBackKey) {
    const bool two = right.has_value();
    CommonPopup* frame =
        InitPopupFrame(FrameTemplate(two ? 1 : 2), two ? _commonPopupFrame.Get() : _commonPopupFrameSingle.Get());
    if (!frame) {
        return;
    }
    (two ? _commonPopupFrame : _commonPopupFrameSingle) = Ref<CommonPopup>(frame);
    Ref<MessagePopup>& content = two ? _messagePopup : _messagePopupSingle;
    MessagePopup* popup =
        InitPopup(_messagePopupTemplate, two ? MessageKey : MessageSingleKey, frame, content.Get(), nullptr);
    content = Ref<MessagePopup>(popup);
    // An empty title falls back to a fixed caption, so the frame never keeps the title of its
    // previous popup.
    frame->SetTitleText(title.empty() ? "Confirmation" : title);
    if (popup) {
        popup->SetMessage(message);
    }
    Ref<CommonPopup> ref(frame);
    std::vector<ButtonData> buttons{ClosingButton(left.buttonType, left.text, ref, left.callback)};
    // The back-key action is stored for two-button messages only, because ClosePopup looks at that
    // frame and not at the single-button one. Storing it on each showing also replaces the action
    // of an earlier question.
    if (two) {
        onDismissMessage = std::move(onBackKey);
        buttons.push_back(ClosingButton(right->buttonType, right->text, ref, right->callback));
    }
    frame->SetButton(buttons);
    frame->Open();
}

void TitlePopupManager::ShowChangeNamePopup() {
    // Shares the single-button frame with plain messages, which is why the title and button are
    // set again here.
    CommonPopup* frame = InitPopupFrame(FrameTemplate(2), _commonPopupFrameSingle.Get());
    if (!frame) {
        return;
    }
    _commonPopupFrameSingle = Ref<CommonPopup>(frame);
    changeNamePopup =
        Ref<ChangeNamePopup>(InitPopup(_changeNamePopupTemplate, ChangeNameKey, frame, changeNamePopup.Get(), nullptr));
    frame->SetTitleText("プレイヤー名編集");
    Ref<TitlePopupManager> self(this);
    // A plain button, not a closing one: OnConfirmName decides whether the popup closes, since an
    // empty name must leave it open.
    frame->SetButton({ButtonData(UIPopup::eButtonType::Right, Text(TextId::common0003), [self] {
        if (self) {
            self->OnConfirmName();
        }
    })});
    frame->Open();
}

void TitlePopupManager::OnConfirmName() {
    ChangeNamePopup* input = changeNamePopup.Get();
    CommonPopup* frame = _commonPopupFrameSingle.Get();
    if (!input || !frame) {
        return;
    }
    std::string name = input->teamName();
    // Only a name of zero length is refused here; one made of spaces goes on to the server. The
    // warning needs the base UI layer, but the popup stays open with or without it.
    if (name.empty()) {
        if (BaseUI* layer = BaseUI::instance()) {
            layer->ShowMessageBox(Text(TextId::admiralroom0037));
        }
        return;
    }
    // The request is sent once the frame has finished closing. The name is captured by value, so
    // the input field is no longer needed by then.
    frame->SetOnFinishClose([name] {
        proto::ChangeNameReq request;
        request.set_newname(name);
        RpcManager::Call(&proto::Profile::Stub::PrepareAsyncChangeUserName, request)
            .Subscribe([name](const proto::EmptyMessage&) {
                // The local name changes only after the server has accepted the new one, so a
                // failed call leaves the old name in place.
                if (WorkDataManager* work = WorkDataManager::instance(); work && work->playerWorkData) {
                    work->playerWorkData->name = name;
                }
                if (PersistentDataManager* persistent = PersistentDataManager::instance()) {
                    // The flag is saved before the scene change below, which goes back to the
                    // title's first screen.
                    persistent->tutorialPersistentData->hasChangedName = true;
                    persistent->tutorialPersistentData->Save();
                }
                if (SceneManager* scenes = SceneManager::instance()) {
                    scenes->Initialize(TitleScreen::FirstScreen);
                }
            });
    });
    frame->Close();
}

void TitlePopupManager::ShowAgreement() {
    CommonPopup* frame = InitPopupFrame(FrameTemplate(3), _agreementPopupFrame.Get());
    if (!frame) {
        return;
    }
    _agreementPopupFrame = Ref<CommonPopup>(frame);
    frame->SetFrameSize(AgreementFrameSize);
    frame->SetTitleText("利用規約");
    // The stored content is offered for reuse only if the frame still has its child under this
    // key; a new frame gets null instead of content that belongs to another.
    Object* built = frame->GetChild(AgreementKey);
    Component* content = InitPopup(_agreementPopupTemplate, AgreementKey, frame,
                                   built ? agreementPopup.Get() : static_cast<Component*>(nullptr), nullptr);
    // If no component comes back but the child was made, its RectTransform stands in, so that
    // agreementPopup still refers to the content.
    if (!content) {
        if (Object* made = frame->GetChild(AgreementKey)) {
            content = made->GetComponent<RectTransform>();
        }
    }
    agreementPopup = Ref<Component>(content);
    Ref<CommonPopup> ref(frame);
    // The button carries a caption, so that the player knows it is the way on.
    frame->SetButton({ClosingButton(UIPopup::eButtonType::Left, Text(TextId::common0011), ref, [ref] {
        // Switches the content off by its key, and does nothing if the frame has been destroyed.
        if (CommonPopup* closed = ref.Get()) {
            closed->SetActiveChild(AgreementKey, false);
        }
    })});
    frame->Open();
}

// Web pages and the account login share this frame. The reference is stored and the object named
// only when none is held, so later calls return the frame unchanged, and a destroyed frame is
// replaced and named again.
CommonPopup* TitlePopupManager::LoginFrame() {
    CommonPopup* frame = InitPopupFrame(FrameTemplate(0), _loginPopupFrame.Get());
    if (frame && !_loginPopupFrame) {
        _loginPopupFrame = Ref<CommonPopup>(frame);
        // Its own name, beside the other frames of one button.
        frame->GetObject().name = "LoginPopup";
    }
    return frame;
}

void TitlePopupManager::PrepareWebView() {
    CommonPopup* frame = LoginFrame();
    if (!frame) {
        return;
    }
    // Needed each time, because ShowAccountLogin gives the same frame another size.
    frame->SetFrameSize(PageFrameSize);
    _webViewController =
        Ref<WebViewController>(InitPopup(_webViewTemplate, WebViewKey, frame, _webViewController.Get(), nullptr));
    if (WebViewController* view = _webViewController.Get()) {
        view->SetFrameSize(1300, 600, 0, 0);
    }
    Ref<TitlePopupManager> self(this);
    // Goes through OnClickCloseWebView so that the page is hidden and the finish callback attached
    // before the frame closes.
    frame->SetButton({ButtonData(UIPopup::eButtonType::Left, Text(TextId::common0006), [self] {
        if (self) {
            self->OnClickCloseWebView();
        }
    })});
}

// The references are checked again after PrepareWebView, which can return without a frame. The
// address is loaded before the frame opens.
void TitlePopupManager::ShowPage(const std::string& url, const std::string& title) {
    PrepareWebView();
    if (CommonPopup* frame = _loginPopupFrame.Get()) {
        frame->SetTitleText(title);
    }
    if (WebViewController* view = _webViewController.Get()) {
        view->LoadURL(url);
    }
    if (CommonPopup* frame = _loginPopupFrame.Get()) {
        frame->Open();
    }
}

void TitlePopupManager::OpenCommonMessagePopup(const std::string& title, const std::string& message, ButtonData left,
                                               std::optional<ButtonData> right, std::function<void()> onBackKey) {
    // The arguments are copied into the lambda, because it may run long after the caller's strings
    // are gone.
    WhenLookReady([title, message, left, right, onBackKey](TitlePopupManager& self) {
        self.ShowCommonMessagePopup(title, message, left, right, onBackKey);
    });
}

void TitlePopupManager::OpenChangeNamePopup() {
    WhenLookReady([](TitlePopupManager& self) { self.ShowChangeNamePopup(); });
}

void TitlePopupManager::OpenAccountLoginPopup() {
    WhenLookReady([](TitlePopupManager& self) { self.ShowAccountLogin(); });
}

void TitlePopupManager::ShowAccountLogin() {
    CommonPopup* frame = LoginFrame();
    if (!frame) {
        return;
    }
    frame->SetFrameSize(AccountFrameSize);
    frame->SetTitleText(Text(TextId::setting0040));
    _accountSettingPanel = Ref<AccountSettingPanel>(
        InitPopup(_accountPopupTemplate, LoginKey, frame, _accountSettingPanel.Get(), nullptr));
    // Init runs on each opening, not just when the panel is first built.
    if (AccountSettingPanel* panel = _accountSettingPanel.Get()) {
        panel->Init();
    }
    Ref<CommonPopup> ref(frame);
    frame->SetButton({ClosingButton(UIPopup::eButtonType::Left, Text(TextId::common0006), ref, {})});
    frame->Open();
}

void TitlePopupManager::OpenCDNNodeSelect() {
    WhenLookReady([](TitlePopupManager& self) { self.ShowCDNNodeSelect(); });
}

// Uses the same two-button frame as messages. OK lets the content apply the choice and then
// closes; Cancel closes without touching the content.
void TitlePopupManager::ShowCDNNodeSelect() {
    CommonPopup* frame = InitPopupFrame(FrameTemplate(1), _commonPopupFrame.Get());
    if (!frame) {
        return;
    }
    _commonPopupFrame = Ref<CommonPopup>(frame);
    cdnNodeSelectPopup = Ref<CdnNodeSelectPopup>(
        InitPopup(_cdnNodeSelectPopupTemplate, CdnNodeKey, frame, cdnNodeSelectPopup.Get(), nullptr));
    frame->SetTitleText(Text(TextId::common0059));
    Ref<CommonPopup> ref(frame);
    Ref<CdnNodeSelectPopup> content = cdnNodeSelectPopup;
    ButtonData ok(UIPopup::eButtonType::Left, Text(TextId::common0003), [content, ref] {
        if (CdnNodeSelectPopup* popup = content.Get()) {
            popup->OnClickOK();
        }
        if (CommonPopup* open = ref.Get()) {
            open->Close();
        }
    });
    ButtonData cancel(UIPopup::eButtonType::Right, Text(TextId::common0004), [ref] {
        if (CommonPopup* open = ref.Get()) {
            open->Close();
        }
    });
    frame->SetButton({ok, cancel});
    // Clears the action left by an earlier question; otherwise Escape on this popup would run that
    // question's back-key answer.
    onDismissMessage = nullptr;
    if (CdnNodeSelectPopup* popup = cdnNodeSelectPopup.Get()) {
        popup->Init();
    }
    frame->Open();
}

void TitlePopupManager::OpenAgreement() {
    WhenLookReady([](TitlePopupManager& self) { self.ShowAgreement(); });
}

void TitlePopupManager::OpenInfo() {
    WhenLookReady([](TitlePopupManager& self) { self.ShowPage(NewsUrl(), "お知らせ"); });
}

void TitlePopupManager::OpenSupport() {
    WhenLookReady([](TitlePopupManager& self) { self.ShowPage(SupportUrl(), Text(TextId::common0014)); });
}

// Runs the callback before returning when the pictures are loaded or the first package is built
// in; otherwise it runs later. Callers therefore cannot rely on the popup being there on return.
void TitlePopupManager::WhenLookReady(std::function<void(TitlePopupManager&)> open) {
    AssetCatalog* catalog = J::LoaderServices::Catalog();
    if (CommonUIAssets::IsLoaded() || (catalog && catalog->HasBuiltIn(CommonUIAssets::Packages[0]))) {
        open(*this);
        return;
    }
    // The manager may be destroyed while the pictures load, so the callback goes through a checked
    // reference.
    Ref<TitlePopupManager> self(this);
    // The pictures come from the content node: its manifest first, on the title's very first popup.
    Observable<Signal> manifest =
        J::AssetLoader::ManifestStatus() == J::ManifestStatus::NotLoaded
            ? J::AssetLoader::LoadManifest(GameDefine::ManifestUrl(Utility::GetClientTimeStamp()))
            : J::AssetLoader::WhenManifestLoaded(false);
    // The pictures are requested only after the manifest signal. On failure the popup does not
    // open and the error is logged; the subscription is tied to this component's lifetime.
    manifest.SelectMany([](const Signal&) { return CommonUIAssets::Load(); })
        .Subscribe(
            [self, open](const Signal&) {
                if (TitlePopupManager* popups = self.Get()) {
                    open(*popups);
                }
            },
            [](std::exception_ptr failure) {
                Log::Error("[Title] the popup's pictures did not load: {}", ExceptionMessage(failure));
            })
        .AddTo(Lifetime());
}

void TitlePopupManager::OnClickCloseWebView() {
    if (WebViewController* view = _webViewController.Get()) {
        view->Hide();
    }
    CommonPopup* frame = _loginPopupFrame.Get();
    if (!frame) {
        return;
    }
    Ref<TitlePopupManager> self(this);
    // Attached before Close, so that it is in place when closing finishes.
    frame->SetOnFinishClose([self] {
        if (self && self->onFinishClose) {
            // Runs a copy, because the callback may replace onFinishClose while it is still
            // running.
            auto then = self->onFinishClose;
            then();
        }
    });
    frame->Close();
}

// Closes at most one popup per call, the login frame before the two-button one, and returns
// whether one was open. The single-button and agreement frames are not looked at, so they stay
// open and the result can be false while they show.
bool TitlePopupManager::ClosePopup() {
    if (CommonPopup* frame = _loginPopupFrame.Get(); frame && frame->isOpen) {
        // The frame's current key tells a web page, which must also be hidden, from the account
        // panel, which just closes.
        if (frame->currentKey == WebViewKey) {
            OnClickCloseWebView();
        } else {
            frame->Close();
        }
        return true;
    }
    if (CommonPopup* frame = _commonPopupFrame.Get(); frame && frame->isOpen) {
        // Neither button runs. A caller that waits for an answer has said what stands for one; a question already
        // answered keeps its answer while it closes.
        frame->CloseThen(onDismissMessage);
        return true;
    }
    return false;
}

void TitlePopupManager::Update() {
    // Reacts to the press, not to the key being held, so one press closes one popup even when two
    // are open.
    if (Keyboard::Instance().WasPressed(Key::Escape)) {
        ClosePopup();
    }
}

} // namespace zorvan
