#pragma once

#include "game/settings/SettingPanelBase.h"

namespace zorvan {

class Label;
class WebViewController;

/// The help page of the settings popup: the game's frequently asked questions in a web view. It switches without a
/// page animation, and loads the page anew each time it is shown.
class SupportPanel : public SettingPanelBase {
public:
    Ref<WebViewController> webViewController;

    void OnOpen() override;

    static void Reflect(TypeBuilder<SupportPanel>& type);

protected:
    /// Hides the web view; the page takes no animation of its own.
    void Awake() override;
    void OnDisable() override;
};

/// The diamond page of the account panel: the player's paid and free diamonds as the server counts them.
class DiamondInfo : public Component {
public:
    Ref<Label> diamondAll;
    Ref<Label> paidDiamond;
    Ref<Label> freeDiamond;

    /// Empties the labels and asks the server for the counts.
    void Init();

    static void Reflect(TypeBuilder<DiamondInfo>& type);
};

} // namespace zorvan
