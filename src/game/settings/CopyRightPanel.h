#pragma once

#include "game/settings/SettingPanelBase.h"

#include <string>

namespace zorvan {

class WebViewController;

/// The legal notices as a page of the settings popup: the notice page of the web host in a web view. It switches
/// without a page animation, and loads the page anew each time it is shown.
class CopyRightPanel : public SettingPanelBase {
public:
    Ref<WebViewController> webViewController;

    void OnOpen() override;

    /// The notice page on the web host.
    static std::string PageUrl();

    static void Reflect(TypeBuilder<CopyRightPanel>& type);

protected:
    /// Hides the web view; the page takes no animation of its own.
    void Awake() override;
    void OnDisable() override;
};

} // namespace zorvan
