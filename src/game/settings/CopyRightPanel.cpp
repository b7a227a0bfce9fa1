/*
 * Drives one web view through the page's life: hidden on waking, sized and loaded on opening,
 * hidden again on disabling.
 */
#include "game/settings/CopyRightPanel.h"

#include "framework/GameDefine.h"
#include "ui/WebViewController.h"

namespace zorvan {

void CopyRightPanel::Reflect(TypeBuilder<CopyRightPanel>& type) {
    type.Base<SettingPanelBase>().Field("webViewController", &CopyRightPanel::webViewController);
}

std::string CopyRightPanel::PageUrl() {
    return GameDefine::WebHost() + "/copyright_forgame.html";
}

// The base Awake is not called, so uiAnimation is not filled here; while it is empty, the popup
// calls OnOpen directly.
void CopyRightPanel::Awake() {
    if (WebViewController* view = webViewController.Get()) {
        view->Hide();
    }
}

void CopyRightPanel::OnOpen() {
    if (WebViewController* view = webViewController.Get()) {
        view->SetFrameSize(1280, 500, 0, -50);
        view->LoadURL(PageUrl());
    }
}

void CopyRightPanel::OnDisable() {
    if (WebViewController* view = webViewController.Get()) {
        view->Hide();
    }
}

} // namespace zorvan
