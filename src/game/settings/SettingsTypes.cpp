/*
 * Makes the settings components known to a type registry under their class names, in a single
 * call.
 */
#include "game/settings/SettingsTypes.h"

#include "engine/scene/Reflection.h"
#include "game/settings/AgreementPanel.h"
#include "game/settings/CopyRightPanel.h"
#include "game/settings/PlayerSettingPopup.h"
#include "game/settings/SettingPanel.h"
#include "game/settings/SettingPanelBase.h"
#include "game/settings/SmallPopups.h"
#include "game/settings/SupportPanel.h"

namespace zorvan {

// SettingPanelBase goes in before the pages whose Reflect names it as their base. The strings
// match the class names, and a new type to be registered with this group needs its own line here.
// ShortCutIcon is declared through SettingPanel.h.
void RegisterSettingsTypes(TypeRegistry& registry) {
    registry.RegisterOnce<SettingPanelBase>("SettingPanelBase");
    registry.RegisterOnce<PlayerSettingPopup>("PlayerSettingPopup");
    registry.RegisterOnce<ShortCutIcon>("ShortCutIcon");
    registry.RegisterOnce<SettingPanel>("SettingPanel");
    registry.RegisterOnce<SupportPanel>("SupportPanel");
    registry.RegisterOnce<AgreementPanel>("AgreementPanel");
    registry.RegisterOnce<CopyRightPanel>("CopyRightPanel");
    registry.RegisterOnce<DiamondInfo>("DiamondInfo");
    registry.RegisterOnce<CdnNodeSelectPopup>("CdnNodeSelectPopup");
    registry.RegisterOnce<RegisterAccountPopup>("RegisterAccountPopup");
    registry.RegisterOnce<AccountManagePopup>("AccountManagePopup");
}

} // namespace zorvan
