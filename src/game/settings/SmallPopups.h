#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <cstdint>
#include <functional>

namespace zorvan {

namespace Kerzo {
class KerzoToggleGroup;
}
class InputField;

/// The content of the download option popup: which content delivery node the next start from the title uses.
/// Nothing is stored until the player confirms.
class CdnNodeSelectPopup : public Component {
public:
    Ref<Kerzo::KerzoToggleGroup> toggleGroup;
    /// The node chosen and not yet confirmed.
    int32_t tempValue = 0;

    /// Shows the stored node and follows the tabs from then on.
    void Init();
    /// Stores the chosen node.
    void OnClickOK();

    static void Reflect(TypeBuilder<CdnNodeSelectPopup>& type);

private:
    bool following = false;
};

/// A popup content with a handover name and a password typed twice; it has no behaviour of its own.
class RegisterAccountPopup : public Component {
public:
    Ref<InputField> accountName;
    Ref<InputField> password;
    Ref<InputField> confirmPassword;

    static void Reflect(TypeBuilder<RegisterAccountPopup>& type);
};

/// The four buttons of the account choice: each runs its callback when one is set.
class AccountManagePopup : public Component {
public:
    std::function<void()> openRegisterAccount;
    std::function<void()> openRegisterTwitter;
    std::function<void()> openAccountLogin;
    std::function<void()> openTwitterLogin;

    void OnClickRegisterAccount();
    void OnClickRegisterTwitter();
    void OnClickAccountLogin();
    void OnClickTwitterLogin();

    static void Reflect(TypeBuilder<AccountManagePopup>& type);
};

} // namespace zorvan
