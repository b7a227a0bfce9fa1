#pragma once

#include "game/settings/SettingPanelBase.h"
#include "protocol/player/special_auth.pb.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {

class AccountLoginConfirm;
class AccountRegister;
class AccountSettingRoot;
class DiamondInfo;
class InputField;
class Label;
class TitlePopupManager;

/// The account handover: registering a handover name and password or linking a Twitter account on this device, and
/// taking an account over on another by logging in with either and confirming the player found. In the game it is a
/// page of the settings popup and opens on the account page; on the title it opens on the login choice and has no
/// account page. Exactly one of its six pages shows at a time.
class AccountSettingPanel : public SettingPanelBase {
public:
    enum class ePageIndex : int32_t {
        AccountRoot = 0,
        AccountRegister = 1,
        AccountLoginRoot = 2,
        AccountLoginInput = 3,
        AccountLoginConfirm = 4,
        DiamondInfo = 5
    };

    /// The six pages in page order; the panel's first six children when the template names none.
    std::vector<Ref<Object>> children;
    Ref<AccountRegister> accountRegister;
    Ref<AccountLoginConfirm> accountLoginConfirm;
    /// Absent on the title.
    Ref<AccountSettingRoot> accountSettingRoot;
    Ref<DiamondInfo> diamondInfo;

    /// The settings popup shows this page: the account page, refreshed.
    void OnOpen() override;
    /// The title's account login popup: the login choice.
    void Init();
    void SwitchPage(ePageIndex index);
    ePageIndex CurrentPage() const { return current; }

    void OpenAccountRoot();
    void OpenAccountRegister(bool isChangePassword);
    void OpenAccountLoginRoot();
    void OpenAccountLoginInput();
    void OpenDiamondInfo();
    void OpenAccountLoginConfirm(const proto::ConfirmPlayerInfo& info, const proto::PasswordReq& passwordReq);
    void OpenAccountLoginConfirm(const proto::ConfirmPlayerInfo& info, const proto::TwitterReq& twitterReq);
    void OnClickLoginTwitter();
    void LinkTwitter();
    void UnlinkTwitter();

    /// Shows the text of `textId`: on the title in its message popup with one button "common0005", in the game in
    /// the base UI's message box.
    void ShowMessage(const std::string& textId);
    /// The same for a text that is no id: the text table would blank it in a production build.
    void ShowText(const std::string& text);
    /// The title's popup manager while the title is shown.
    TitlePopupManager* PopupManager() const;
    bool OnTitle() const;

    static void Reflect(TypeBuilder<AccountSettingPanel>& type);

protected:
    void Awake() override;

private:
    /// The pages' register and login buttons go through the account choice on the panel's own object; it gets
    /// its callbacks here, on creation.
    void WireAccountButtons();
    /// Plays the panel out, switches to `index`, runs `prepare` and plays the panel in.
    void Open(ePageIndex index, std::function<void(AccountSettingPanel&)> prepare);
    /// Signs in to Twitter (at once when signed in already) and hands the session on; a failed sign-in signs out
    /// and says so.
    void WithTwitterSession(std::function<void(AccountSettingPanel&, const std::string& userId,
                                               const std::string& token, const std::string& secret)>
                                next);

    ePageIndex current = ePageIndex::AccountRoot;
};

/// The account page: the player id, the handover name and what the two register buttons do now.
class AccountSettingRoot : public Component {
public:
    Ref<AccountSettingPanel> panel;
    Ref<Label> playerId;
    Ref<Label> accountName;
    Ref<Label> accountRegisterButtonLabel;
    Ref<Label> twitterRegisterButtonLabel;

    void LoadData();
    void OnClickCopy();
    /// A first registration, or a change of password once a name is registered.
    void OnClickAccountRegister();
    void OnClickTwitterRegister();
    void OnClickDiamond();
    void OnClickAccountLogin();

    static void Reflect(TypeBuilder<AccountSettingRoot>& type);
};

/// The register page: a handover name and a password typed twice. The password fields hold only ASCII letters and
/// digits: any other character typed ends the text at that point.
class AccountRegister : public Component {
public:
    static constexpr const char* Placeholder = "Tap To Input";

    Ref<InputField> accountName;
    Ref<InputField> password;
    Ref<InputField> passwordCheck;
    Ref<AccountSettingPanel> panel;

    void Init(bool isChangePassword);
    void OnClickConfirm();
    void OnClickCancle();
    bool IsChangePassword() const { return isChangePassword; }

    static void Reflect(TypeBuilder<AccountRegister>& type);

protected:
    void Awake() override;

private:
    bool isChangePassword = false;
};

/// The login page on the new device: the handover name and password of the account to take over.
class AccountLoginInput : public Component {
public:
    Ref<InputField> accountName;
    Ref<InputField> password;
    Ref<AccountSettingPanel> panel;

    void OnClickConfirm();
    void OnClickCancle();

    static void Reflect(TypeBuilder<AccountLoginInput>& type);

protected:
    void Awake() override;
    void OnEnable() override;
};

/// The player the login found, to be confirmed before this device takes the account over.
class AccountLoginConfirm : public Component {
public:
    Ref<Label> playerId;
    Ref<Label> playerNameText;
    Ref<Label> playerLevel;
    Ref<Label> playerShipNum;
    Ref<AccountSettingPanel> panel;

    void Init(const proto::ConfirmPlayerInfo& info, const proto::PasswordReq& request);
    void Init(const proto::ConfirmPlayerInfo& info, const proto::TwitterReq& request);
    /// Takes the account over: the new login is stored, then the game starts again with it.
    void OnClickConfirm();
    void OnClickCancle();

    /// Stores the login taken over: its id and token, the handover name typed (password kind) or the Twitter id
    /// (Twitter kind; the other kind's value stays), no ship version, so that the next start collects the ship
    /// assets again, a fresh login bonus state and the default shortcuts.
    static void StoreLogin(const proto::TokenInfo& reply, const std::optional<proto::TwitterReq>& twitter);

    static void Reflect(TypeBuilder<AccountLoginConfirm>& type);

private:
    void Show(const proto::ConfirmPlayerInfo& info);
    void OnConfirmed(const proto::TokenInfo& reply);

    std::optional<proto::PasswordReq> passwordReq;
    std::optional<proto::TwitterReq> twitterReq;
    bool isPassword = true;
};

/// Keeps an input field to ASCII letters and digits: a text that holds anything else loses its last character
/// until it does not, so whatever follows a wrong character goes with it.
std::string KeepLettersAndDigits(std::string text);

} // namespace zorvan
