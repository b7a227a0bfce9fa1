#pragma once

#include "engine/canvas/Scrollbar.h"
#include "game/settings/SettingPanelBase.h"

namespace zorvan {

/// The terms of use as a page of the settings popup, read from the top each time the page is shown.
class AgreementPanel : public SettingPanelBase {
public:
    /// The vertical scroll bar of the terms text.
    Ref<Scrollbar> scrollbar;

    void OnOpen() override;

    static void Reflect(TypeBuilder<AgreementPanel>& type);
};

} // namespace zorvan
