/*
 * Enters the title's component classes, its popups and the account pages into a type registry with
 * one call. The settings types go in first through their own function, and the title's classes
 * follow, each under a string equal to its class name.
 */
#include "game/title/TitleTypes.h"

#include "engine/scene/Reflection.h"
#include "game/settings/SettingsTypes.h"
#include "game/title/AccountSettingPanel.h"
#include "game/title/ChangeNamePopup.h"
#include "game/title/ProgressIndicator.h"
#include "game/title/TapToStartAnimation.h"
#include "game/title/TitlePopupManager.h"
#include "game/title/TitleScreen.h"
#include "game/title/TitleSideMenuController.h"

namespace zorvan {

void RegisterTitleTypes(TypeRegistry& registry) {
    // The handover is a page of the settings popup.
    RegisterSettingsTypes(registry);
    // The name is a literal of its own, so renaming a class does not change it. Templates that use
    // a name depend on the string here, and both must change together.
    registry.RegisterOnce<ProgressIndicator>("ProgressIndicator");
    registry.RegisterOnce<TapToStartAnimation>("TapToStartAnimation");
    registry.RegisterOnce<ChangeNamePopup>("ChangeNamePopup");
    registry.RegisterOnce<TitlePopupManager>("TitlePopupManager");
    registry.RegisterOnce<TitleSideMenuController>("TitleSideMenuController");
    registry.RegisterOnce<TitleScreen>("TitleScreen");
    registry.RegisterOnce<AccountSettingPanel>("AccountSettingPanel");
    registry.RegisterOnce<AccountSettingRoot>("AccountSettingRoot");
    registry.RegisterOnce<AccountRegister>("AccountRegister");
    registry.RegisterOnce<AccountLoginInput>("AccountLoginInput");
    registry.RegisterOnce<AccountLoginConfirm>("AccountLoginConfirm");
}

} // namespace zorvan
