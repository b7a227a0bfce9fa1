#include "game/title/AccountSettingPanel.h"

#include "core/ExceptionMessage.h"
#include "core/InvalidOperationError.h"
#include "core/Log.h"
#include "data/model/CommonTempData.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/port/LoginBonusPersistentData.h"
#include "data/state/title/AccountPersistentData.h"
#include "data/state/title/PlayerSettingPersistentData.h"
#include "engine/input/Clipboard.h"
#include "engine/input/InputField.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "framework/InitPhase.h"
#include "framework/TextLookup.h"
#include "framework/Utility.h"
#include "framework/rpc/RpcManager.h"
#include "game/settings/SmallPopups.h"
#include "game/settings/SupportPanel.h"
#include "game/title/TitlePopupManager.h"
#include "platform/SocialLogin.h"
#include "protocol/player/account.grpc.pb.h"
#include "protocol/player/special_auth.grpc.pb.h"
#include "shell/KerzoRoot.h"
#include "ui/BaseUI.h"
#include "ui/animation/UIAnimationProcessController.h"

#include <algorithm>

namespace zorvan {

namespace {

using ePageIndex = AccountSettingPanel::ePageIndex;

AccountPersistentData* Account() {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    return persistent ? persistent->accountPersistentData.get() : nullptr;
}

SocialLogin& Twitter() {
    static SocialLogin service;
    return service;
}

bool IsLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string FieldText(const Ref<InputField>& field) {
    const InputField* shown = field.Get();
    return shown ? shown->Text() : std::string();
}

void SetLabel(Ref<Label>& label, const std::string& text) {
    if (Label* shown = label.Get()) {
        shown->text = text;
    }
}

/// Keeps `field` to letters and digits from now on.
void KeepToLettersAndDigits(InputField* field) {
    if (!field) {
        return;
    }
    Ref<InputField> ref(field);
    field->onValueChanged.AddListener([ref](std::string text) {
        InputField* shown = ref.Get();
        std::string kept = KeepLettersAndDigits(text);
        if (shown && kept != text) {
            shown->SetText(kept);
        }
    });
}

/// The name field shows the placeholder as its text; selecting it then empties it.
void ClearPlaceholderOnSelect(InputField* field) {
    if (!field) {
        return;
    }
    Ref<InputField> ref(field);
    field->onSelect.AddListener([ref](std::string text) {
        if (InputField* shown = ref.Get(); shown && text == AccountRegister::Placeholder) {
            shown->SetText("");
        }
    });
}

bool NameMissing(const std::string& name) {
    return name.empty() || name == AccountRegister::Placeholder;
}

} // namespace

std::string KeepLettersAndDigits(std::string text) {
    while (!std::all_of(text.begin(), text.end(), IsLetterOrDigit)) {
        text.pop_back();
    }
    return text;
}

void AccountSettingPanel::Reflect(TypeBuilder<AccountSettingPanel>& type) {
    type.Base<SettingPanelBase>()
        .Field("children", &AccountSettingPanel::children)
        .Field("accountRegister", &AccountSettingPanel::accountRegister)
        .Field("accountLoginConfirm", &AccountSettingPanel::accountLoginConfirm)
        .Field("accountSettingRoot", &AccountSettingPanel::accountSettingRoot)
        .Field("diamondInfo", &AccountSettingPanel::diamondInfo)
        .Method("OpenAccountRoot", &AccountSettingPanel::OpenAccountRoot)
        .Method("OpenAccountLoginRoot", &AccountSettingPanel::OpenAccountLoginRoot)
        .Method("OpenAccountLoginInput", &AccountSettingPanel::OpenAccountLoginInput)
        .Method("OpenDiamondInfo", &AccountSettingPanel::OpenDiamondInfo)
        .Method("OnClickLoginTwitter", &AccountSettingPanel::OnClickLoginTwitter);
}

void AccountSettingPanel::Awake() {
    SettingPanelBase::Awake();
    if (children.empty()) {
        for (Object* child : GetObject().Children()) {
            if (children.size() < 6) {
                children.emplace_back(child);
            }
        }
    }
    Twitter().Initialize();
    WireAccountButtons();
}

void AccountSettingPanel::WireAccountButtons() {
    AccountManagePopup* buttons = GetObject().GetComponent<AccountManagePopup>();
    if (!buttons) {
        return;
    }
    Ref<AccountSettingPanel> self(this);
    // The title's panel has no account page, so its two register buttons stay without a callback.
    if (accountSettingRoot) {
        Ref<AccountSettingRoot> root = accountSettingRoot;
        buttons->openRegisterAccount = [root] {
            if (root) {
                root->OnClickAccountRegister();
            }
        };
        buttons->openRegisterTwitter = [root] {
            if (root) {
                root->OnClickTwitterRegister();
            }
        };
    }
    buttons->openAccountLogin = [self] {
        if (self) {
            self->OpenAccountLoginInput();
        }
    };
    buttons->openTwitterLogin = [self] {
        if (self) {
            self->OnClickLoginTwitter();
        }
    };
}

TitlePopupManager* AccountSettingPanel::PopupManager() const {
    return GetWorld().FindObjectOfType<TitlePopupManager>();
}

bool AccountSettingPanel::OnTitle() const {
    return InitPhase::Value() != eInitPhase::Final;
}

void AccountSettingPanel::ShowMessage(const std::string& textId) {
    ShowText(TextLookup::Get(textId));
}

void AccountSettingPanel::ShowText(const std::string& text) {
    if (OnTitle()) {
        if (TitlePopupManager* popups = PopupManager()) {
            popups->OpenCommonMessagePopup(
                "", text,
                TitlePopupManager::ButtonData(UIPopup::eButtonType::Left, TextLookup::Get("common0005"), [] {}));
            return;
        }
    }
    if (BaseUI* layer = BaseUI::instance()) {
        layer->ShowMessageBox(text);
    }
}

void AccountSettingPanel::OnOpen() {
    SwitchPage(ePageIndex::AccountRoot);
    if (AccountSettingRoot* root = accountSettingRoot.Get()) {
        root->LoadData();
    }
}

void AccountSettingPanel::Init() {
    SwitchPage(ePageIndex::AccountLoginRoot);
}

void AccountSettingPanel::SwitchPage(ePageIndex index) {
    size_t wanted = static_cast<size_t>(index);
    for (size_t i = 0; i < children.size(); ++i) {
        if (Object* page = children[i].Get(); page && i != wanted && page->ActiveSelf()) {
            page->SetActive(false);
        }
    }
    if (wanted < children.size()) {
        if (Object* page = children[wanted].Get()) {
            page->SetActive(true);
        }
    }
    current = index;
}

void AccountSettingPanel::Open(ePageIndex index, std::function<void(AccountSettingPanel&)> prepare) {
    Ref<AccountSettingPanel> self(this);
    auto show = [self, index, prepare] {
        AccountSettingPanel* panel = self.Get();
        if (!panel) {
            return;
        }
        panel->SwitchPage(index);
        if (prepare) {
            prepare(*panel);
        }
        if (UIAnimationProcessController* animation = panel->uiAnimation.Get()) {
            animation->PlayAnimation();
        }
    };
    if (UIAnimationProcessController* animation = uiAnimation.Get()) {
        animation->PlayReverseAnimation(show);
    } else {
        show();
    }
}

void AccountSettingPanel::OpenAccountRoot() {
    if (!accountSettingRoot) {
        // The title has no account page.
        OpenAccountLoginRoot();
        return;
    }
    Open(ePageIndex::AccountRoot, [](AccountSettingPanel& panel) {
        if (AccountSettingRoot* root = panel.accountSettingRoot.Get()) {
            root->LoadData();
        }
    });
}

void AccountSettingPanel::OpenAccountRegister(bool isChangePassword) {
    Open(ePageIndex::AccountRegister, [isChangePassword](AccountSettingPanel& panel) {
        if (AccountRegister* page = panel.accountRegister.Get()) {
            page->Init(isChangePassword);
        }
    });
}

void AccountSettingPanel::OpenAccountLoginRoot() {
    Open(ePageIndex::AccountLoginRoot, {});
}

void AccountSettingPanel::OpenAccountLoginInput() {
    Open(ePageIndex::AccountLoginInput, {});
}

void AccountSettingPanel::OpenDiamondInfo() {
    Open(ePageIndex::DiamondInfo, [](AccountSettingPanel& panel) {
        if (DiamondInfo* page = panel.diamondInfo.Get()) {
            page->Init();
        }
    });
}

void AccountSettingPanel::OpenAccountLoginConfirm(const proto::ConfirmPlayerInfo& info,
                                                  const proto::PasswordReq& passwordReq) {
    Open(ePageIndex::AccountLoginConfirm, [info, passwordReq](AccountSettingPanel& panel) {
        if (AccountLoginConfirm* page = panel.accountLoginConfirm.Get()) {
            page->Init(info, passwordReq);
        }
    });
}

void AccountSettingPanel::OpenAccountLoginConfirm(const proto::ConfirmPlayerInfo& info,
                                                  const proto::TwitterReq& twitterReq) {
    Open(ePageIndex::AccountLoginConfirm, [info, twitterReq](AccountSettingPanel& panel) {
        if (AccountLoginConfirm* page = panel.accountLoginConfirm.Get()) {
            page->Init(info, twitterReq);
        }
    });
}

void AccountSettingPanel::WithTwitterSession(
    std::function<void(AccountSettingPanel&, const std::string&, const std::string&, const std::string&)> next) {
    Ref<AccountSettingPanel> self(this);
    auto go = [self, next](std::optional<SocialSession> session, std::string error) {
        AccountSettingPanel* panel = self.Get();
        if (!panel) {
            return;
        }
        if (!error.empty() || !session) {
            Twitter().SignOut();
            panel->ShowMessage("setting0037");
            return;
        }
        next(*panel, session->userId, session->token, session->tokenSecret);
    };
    if (Twitter().IsSignedIn()) {
        go(Twitter().CurrentSession(), "");
        return;
    }
    Twitter().SignIn(go);
}

void AccountSettingPanel::OnClickLoginTwitter() {
    WithTwitterSession([](AccountSettingPanel& panel, const std::string& userId, const std::string& token,
                          const std::string& secret) {
        proto::TwitterReq request;
        request.set_twitterid(userId);
        request.set_secret(secret);
        request.set_token(token);
        request.set_platform(Utility::GetPlatform());
        Ref<AccountSettingPanel> self(&panel);
        // Sent without the call layer's options: no request headers and no deadline.
        RpcManager::Send(CallFactory<proto::ConfirmPlayerInfo>([request] {
                             std::shared_ptr<RpcChannel> open = RpcManager::Channel();
                             if (!open) {
                                 throw InvalidOperationError("The remote-call manager does not exist.");
                             }
                             return UnaryCall<proto::ConfirmPlayerInfo>::Start(
                                 open, &proto::SpecialAuth::Stub::PrepareAsyncLoginWithTwitter, request, CallOptions{});
                         }),
                         true)
            .Subscribe(
                [self, request](const proto::ConfirmPlayerInfo& reply) {
                    if (AccountSettingPanel* shown = self.Get()) {
                        shown->OpenAccountLoginConfirm(reply, request);
                    }
                },
                [](std::exception_ptr) { Twitter().SignOut(); })
            .AddTo(panel.Lifetime());
    });
}

void AccountSettingPanel::LinkTwitter() {
    WithTwitterSession(
        [](AccountSettingPanel& panel, const std::string& userId, const std::string& token, const std::string& secret) {
            proto::LinkTwitterReq request;
            request.set_twitterid(userId);
            request.set_secret(secret);
            request.set_token(token);
            Ref<AccountSettingPanel> self(&panel);
            RpcManager::Send(RpcManager::Factory(&proto::Account::Stub::PrepareAsyncLinkWithTwitter, request), true)
                .Subscribe(
                    [self, userId](const proto::EmptyMessage&) {
                        if (AccountPersistentData* account = Account()) {
                            account->twitterId = userId;
                            account->SaveTwitterId();
                        }
                        AccountSettingPanel* shown = self.Get();
                        if (!shown) {
                            return;
                        }
                        shown->ShowMessage("setting0038");
                        if (AccountSettingRoot* root = shown->accountSettingRoot.Get()) {
                            root->LoadData();
                        }
                    },
                    [](std::exception_ptr) { Twitter().SignOut(); })
                .AddTo(panel.Lifetime());
        });
}

void AccountSettingPanel::UnlinkTwitter() {
    Ref<AccountSettingPanel> self(this);
    RpcManager::Send(RpcManager::Factory(&proto::Account::Stub::PrepareAsyncUnlinkTwitter, proto::EmptyMessage()), true)
        .Subscribe(
            [self](const proto::EmptyMessage&) {
                if (AccountPersistentData* account = Account()) {
                    account->twitterId.clear();
                    account->SaveTwitterId();
                }
                if (BaseUI* layer = BaseUI::instance()) {
                    layer->ShowMessageBox(TextLookup::Get("setting0039"));
                }
                Twitter().SignOut();
                if (AccountSettingPanel* shown = self.Get()) {
                    if (AccountSettingRoot* root = shown->accountSettingRoot.Get()) {
                        root->LoadData();
                    }
                }
            },
            [](std::exception_ptr) {})
        .AddTo(Lifetime());
}

void AccountSettingRoot::Reflect(TypeBuilder<AccountSettingRoot>& type) {
    type.Field("panel", &AccountSettingRoot::panel)
        .Field("playerId", &AccountSettingRoot::playerId)
        .Field("accountName", &AccountSettingRoot::accountName)
        .Field("accountRegisterButtonLabel", &AccountSettingRoot::accountRegisterButtonLabel)
        .Field("twitterRegisterButtonLabel", &AccountSettingRoot::twitterRegisterButtonLabel)
        .Method("OnClickCopy", &AccountSettingRoot::OnClickCopy)
        .Method("OnClickAccountRegister", &AccountSettingRoot::OnClickAccountRegister)
        .Method("OnClickTwitterRegister", &AccountSettingRoot::OnClickTwitterRegister)
        .Method("OnClickDiamond", &AccountSettingRoot::OnClickDiamond)
        .Method("OnClickAccountLogin", &AccountSettingRoot::OnClickAccountLogin);
}

void AccountSettingRoot::LoadData() {
    AccountPersistentData* account = Account();
    if (!account) {
        return;
    }
    SetLabel(playerId, account->id);
    SetLabel(accountName, account->accountName.empty() ? TextLookup::Get("setting0031") : account->accountName);
    SetLabel(accountRegisterButtonLabel, TextLookup::Get(account->accountName.empty() ? "setting0043" : "setting0032"));
    SetLabel(twitterRegisterButtonLabel, TextLookup::Get(account->twitterId.empty() ? "setting0034" : "setting0044"));
}

void AccountSettingRoot::OnClickCopy() {
    if (Label* shown = playerId.Get()) {
        Clipboard::SetText(shown->text);
    }
    if (BaseUI* layer = BaseUI::instance()) {
        layer->ShowMessageBox(TextLookup::Get("setting0045"));
    }
}

void AccountSettingRoot::OnClickAccountRegister() {
    AccountPersistentData* account = Account();
    if (AccountSettingPanel* owner = panel.Get(); owner && account) {
        owner->OpenAccountRegister(!account->accountName.empty());
    }
}

void AccountSettingRoot::OnClickTwitterRegister() {
    AccountPersistentData* account = Account();
    AccountSettingPanel* owner = panel.Get();
    if (!owner || !account) {
        return;
    }
    if (account->twitterId.empty()) {
        owner->LinkTwitter();
    } else {
        owner->UnlinkTwitter();
    }
}

void AccountSettingRoot::OnClickDiamond() {
    if (AccountSettingPanel* owner = panel.Get()) {
        owner->OpenDiamondInfo();
    }
}

void AccountSettingRoot::OnClickAccountLogin() {
    if (AccountSettingPanel* owner = panel.Get()) {
        owner->OpenAccountLoginRoot();
    }
}

void AccountRegister::Reflect(TypeBuilder<AccountRegister>& type) {
    type.Field("accountName", &AccountRegister::accountName)
        .Field("password", &AccountRegister::password)
        .Field("passwordCheck", &AccountRegister::passwordCheck)
        .Field("panel", &AccountRegister::panel)
        .Method("OnClickConfirm", &AccountRegister::OnClickConfirm)
        .Method("OnClickCancle", &AccountRegister::OnClickCancle);
}

void AccountRegister::Awake() {
    ClearPlaceholderOnSelect(accountName.Get());
    KeepToLettersAndDigits(password.Get());
    KeepToLettersAndDigits(passwordCheck.Get());
}

void AccountRegister::Init(bool changePassword) {
    isChangePassword = changePassword;
    for (Ref<InputField>* field : {&password, &passwordCheck}) {
        if (InputField* shown = field->Get()) {
            shown->SetText("");
        }
    }
    if (InputField* name = accountName.Get()) {
        AccountPersistentData* account = Account();
        name->readOnly = changePassword;
        name->SetText(changePassword && account ? account->accountName : std::string(Placeholder));
    }
}

void AccountRegister::OnClickConfirm() {
    AccountSettingPanel* owner = panel.Get();
    std::string name = FieldText(accountName);
    std::string first = FieldText(password);
    std::string again = FieldText(passwordCheck);
    if (!owner) {
        return;
    }
    if (NameMissing(name) || first.empty() || again.empty()) {
        owner->ShowText("アカウント名とパスワードを入力してください");
        return;
    }
    if (first != again) {
        owner->ShowText("パスワードが一致しません");
        return;
    }
    Ref<AccountSettingPanel> self(owner);
    auto stored = [self, name](const proto::EmptyMessage&) {
        // The name is kept on the device; the password never is.
        if (AccountPersistentData* account = Account()) {
            account->accountName = name;
            account->Save();
        }
        if (AccountSettingPanel* shown = self.Get()) {
            shown->OpenAccountRoot();
        }
    };
    if (isChangePassword) {
        proto::ChangePasswordReq request;
        request.set_password(first);
        RpcManager::Send(RpcManager::Factory(&proto::Account::Stub::PrepareAsyncChangePassword, request), true)
            .Subscribe(stored, [](std::exception_ptr) {})
            .AddTo(Lifetime());
        return;
    }
    proto::LinkPasswordReq request;
    request.set_username(name);
    request.set_password(first);
    RpcManager::Send(RpcManager::Factory(&proto::Account::Stub::PrepareAsyncLinkWithPassword, request), true)
        .Subscribe(stored, [](std::exception_ptr) {})
        .AddTo(Lifetime());
}

void AccountRegister::OnClickCancle() {
    if (AccountSettingPanel* owner = panel.Get()) {
        owner->OpenAccountRoot();
    }
}

void AccountLoginInput::Reflect(TypeBuilder<AccountLoginInput>& type) {
    type.Field("accountName", &AccountLoginInput::accountName)
        .Field("password", &AccountLoginInput::password)
        .Field("panel", &AccountLoginInput::panel)
        .Method("OnClickConfirm", &AccountLoginInput::OnClickConfirm)
        .Method("OnClickCancle", &AccountLoginInput::OnClickCancle);
}

void AccountLoginInput::Awake() {
    ClearPlaceholderOnSelect(accountName.Get());
    KeepToLettersAndDigits(password.Get());
}

void AccountLoginInput::OnEnable() {
    if (InputField* name = accountName.Get()) {
        name->SetText(AccountRegister::Placeholder);
    }
    if (InputField* shown = password.Get()) {
        shown->SetText("");
    }
}

void AccountLoginInput::OnClickConfirm() {
    AccountSettingPanel* owner = panel.Get();
    std::string name = FieldText(accountName);
    std::string secret = FieldText(password);
    if (!owner) {
        return;
    }
    if (NameMissing(name) || secret.empty()) {
        owner->ShowMessage("common0050");
        return;
    }
    proto::PasswordReq request;
    request.set_username(name);
    request.set_password(secret);
    request.set_platform(Utility::GetPlatform());
    Ref<AccountSettingPanel> self(owner);
    RpcManager::Send(RpcManager::Factory(&proto::SpecialAuth::Stub::PrepareAsyncLoginWithPassword, request), true)
        .Subscribe(
            [self, name, request](const proto::ConfirmPlayerInfo& reply) {
                if (TempDataManager* temp = TempDataManager::instance(); temp && temp->commonTempData) {
                    temp->commonTempData->currentInputAccountName = name;
                }
                if (AccountSettingPanel* shown = self.Get()) {
                    shown->OpenAccountLoginConfirm(reply, request);
                }
            },
            [](std::exception_ptr) {})
        .AddTo(Lifetime());
}

void AccountLoginInput::OnClickCancle() {
    if (AccountSettingPanel* owner = panel.Get()) {
        owner->OpenAccountLoginRoot();
    }
}

void AccountLoginConfirm::Reflect(TypeBuilder<AccountLoginConfirm>& type) {
    type.Field("playerId", &AccountLoginConfirm::playerId)
        .Field("playerNameText", &AccountLoginConfirm::playerNameText)
        .Field("playerLevel", &AccountLoginConfirm::playerLevel)
        .Field("playerShipNum", &AccountLoginConfirm::playerShipNum)
        .Field("panel", &AccountLoginConfirm::panel)
        .Method("OnClickConfirm", &AccountLoginConfirm::OnClickConfirm)
        .Method("OnClickCancle", &AccountLoginConfirm::OnClickCancle);
}

void AccountLoginConfirm::Show(const proto::ConfirmPlayerInfo& info) {
    SetLabel(playerId, info.playerid());
    SetLabel(playerNameText, info.playername());
    SetLabel(playerLevel, std::to_string(info.playerlv()));
    SetLabel(playerShipNum, std::to_string(info.shipnum()));
}

void AccountLoginConfirm::Init(const proto::ConfirmPlayerInfo& info, const proto::PasswordReq& request) {
    Show(info);
    passwordReq = request;
    twitterReq.reset();
    isPassword = true;
}

void AccountLoginConfirm::Init(const proto::ConfirmPlayerInfo& info, const proto::TwitterReq& request) {
    Show(info);
    twitterReq = request;
    passwordReq.reset();
    isPassword = false;
}

void AccountLoginConfirm::OnClickConfirm() {
    Ref<AccountLoginConfirm> self(this);
    auto confirmed = [self](const proto::TokenInfo& reply) {
        if (AccountLoginConfirm* page = self.Get()) {
            page->OnConfirmed(reply);
        }
    };
    if (isPassword && passwordReq) {
        RpcManager::Send(
            RpcManager::Factory(&proto::SpecialAuth::Stub::PrepareAsyncConfirmLoginWithPassword, *passwordReq), true)
            .Subscribe(confirmed, [](std::exception_ptr) {})
            .AddTo(Lifetime());
    } else if (!isPassword && twitterReq) {
        RpcManager::Send(
            RpcManager::Factory(&proto::SpecialAuth::Stub::PrepareAsyncConfirmLoginWithTwitter, *twitterReq), true)
            .Subscribe(confirmed, [](std::exception_ptr) {})
            .AddTo(Lifetime());
    }
}

void AccountLoginConfirm::StoreLogin(const proto::TokenInfo& reply, const std::optional<proto::TwitterReq>& twitter) {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    AccountPersistentData* account = Account();
    if (!persistent || !account) {
        return;
    }
    account->id = reply.playerid();
    account->token = reply.token();
    if (!twitter) {
        TempDataManager* temp = TempDataManager::instance();
        if (temp && temp->commonTempData && temp->commonTempData->currentInputAccountName) {
            account->accountName = *temp->commonTempData->currentInputAccountName;
        }
    } else {
        account->twitterId = twitter->twitterid();
    }
    account->shipVersion.clear();
    account->Save();
    if (persistent->loginBonusPersistentData) {
        persistent->loginBonusPersistentData->Reset();
    }
    if (persistent->playerSettingPersistentData) {
        persistent->playerSettingPersistentData->ClearShortCut();
    }
}

void AccountLoginConfirm::OnConfirmed(const proto::TokenInfo& reply) {
    Log::Info("Confirm Login");
    StoreLogin(reply, isPassword ? std::nullopt : twitterReq);
    passwordReq.reset();
    twitterReq.reset();
    auto restart = [] {
        if (KerzoRoot* root = KerzoRoot::instance()) {
            root->Restart();
        }
    };
    AccountSettingPanel* owner = panel.Get();
    if (owner && owner->OnTitle()) {
        if (TitlePopupManager* popups = owner->PopupManager()) {
            popups->OpenCommonMessagePopup(
                TextLookup::Get("common0033"), "アカウント引継が成功しました、再起動します",
                TitlePopupManager::ButtonData(UIPopup::eButtonType::Left, TextLookup::Get("common0001"), restart));
        }
        return;
    }
    // The right button leaves the game running on the old login; the new one, stored already, takes effect at
    // the next start.
    if (BaseUI* layer = BaseUI::instance()) {
        layer->ShowConfirmationPopup("アカウント引継が成功しました、タイトルに戻ります", restart, {}, false);
    }
}

void AccountLoginConfirm::OnClickCancle() {
    passwordReq.reset();
    twitterReq.reset();
    if (AccountSettingPanel* owner = panel.Get()) {
        owner->OpenAccountRoot();
    }
}

} // namespace zorvan
