/*
 * Sets the scroll bar to 1, its top end, on opening; without a bar nothing happens.
 */
#include "game/settings/AgreementPanel.h"

namespace zorvan {

void AgreementPanel::Reflect(TypeBuilder<AgreementPanel>& type) {
    type.Base<SettingPanelBase>().Field("scrollbar", &AgreementPanel::scrollbar);
}

void AgreementPanel::OnOpen() {
    if (Scrollbar* bar = scrollbar.Get()) {
        bar->SetValue(1);
    }
}

} // namespace zorvan
