/*
 * Holds the logic of small settings popups: choosing a node, and passing account taps on to
 * callbacks. Init loads the stored node into tempValue, tab changes alter only tempValue, and
 * OnClickOK writes it back and saves. The account popup decides nothing itself; each click runs
 * the function held in the matching member.
 */
#include "game/settings/SmallPopups.h"

#include "data/state/PersistentDataManager.h"
#include "data/state/title/PlayerSettingPersistentData.h"
#include "engine/input/InputField.h"
#include "ui/widgets/KerzoToggleGroup.h"

namespace zorvan {

namespace {

PlayerSettingPersistentData* PlayerSettings() {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    return persistent ? persistent->playerSettingPersistentData.get() : nullptr;
}

// Calling an empty std::function throws std::bad_function_call, so a tap with no callback set does
// nothing instead.
void Run(const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
}

} // namespace

void CdnNodeSelectPopup::Reflect(TypeBuilder<CdnNodeSelectPopup>& type) {
    type.Field("toggleGroup", &CdnNodeSelectPopup::toggleGroup).Method("OnClickOK", &CdnNodeSelectPopup::OnClickOK);
}

void CdnNodeSelectPopup::Init() {
    PlayerSettingPersistentData* settings = PlayerSettings();
    // Read anew at each Init, which drops a choice left without OK; 0 is used when there are no
    // settings.
    tempValue = settings ? settings->cdnNode : 0;
    Kerzo::KerzoToggleGroup* tabs = toggleGroup.Get();
    if (!tabs) {
        return;
    }
    tabs->SetOn(tempValue);
    // Init can run again on the same popup, and one subscription is enough. The flag is set only
    // once a tab group was found, so an Init without one does not block a later subscription.
    if (following) {
        return;
    }
    following = true;
    Ref<CdnNodeSelectPopup> self(this);
    tabs->onValueChanged
        .Subscribe([self](int index) {
            if (CdnNodeSelectPopup* popup = self.Get()) {
                popup->tempValue = index;
            }
        })
        .AddTo(Lifetime());
}

void CdnNodeSelectPopup::OnClickOK() {
    if (PlayerSettingPersistentData* settings = PlayerSettings()) {
        settings->cdnNode = tempValue;
        settings->SaveCDNNode();
    }
}

void RegisterAccountPopup::Reflect(TypeBuilder<RegisterAccountPopup>& type) {
    type.Field("accountName", &RegisterAccountPopup::accountName)
        .Field("password", &RegisterAccountPopup::password)
        .Field("confirmPassword", &RegisterAccountPopup::confirmPassword);
}

void AccountManagePopup::Reflect(TypeBuilder<AccountManagePopup>& type) {
    type.Method("OnClickRegisterAccount", &AccountManagePopup::OnClickRegisterAccount)
        .Method("OnClickRegisterTwitter", &AccountManagePopup::OnClickRegisterTwitter)
        .Method("OnClickAccountLogin", &AccountManagePopup::OnClickAccountLogin)
        .Method("OnClickTwitterLogin", &AccountManagePopup::OnClickTwitterLogin);
}

void AccountManagePopup::OnClickRegisterAccount() {
    Run(openRegisterAccount);
}

void AccountManagePopup::OnClickRegisterTwitter() {
    Run(openRegisterTwitter);
}

void AccountManagePopup::OnClickAccountLogin() {
    Run(openAccountLogin);
}

void AccountManagePopup::OnClickTwitterLogin() {
    Run(openTwitterLogin);
}

} // namespace zorvan
