#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <functional>
#include <vector>

namespace zorvan {

namespace Kerzo {
class KerzoToggleGroup;
}
class SettingPanelBase;
class UIAnimationProcessController;

/// The player settings of the home port, shown in the secretary panel's popup frame: one tab per page (settings,
/// account, help). A change of tab plays the shown page out, then the chosen one in, and tells it that it is shown.
class PlayerSettingPopup : public Component {
public:
    /// The template the content is built from.
    static constexpr const char* TemplateName = "ZorvanPrefabs/PlayerSettingPopup";

    Ref<Kerzo::KerzoToggleGroup> switchButton;
    /// One page per tab, in tab order.
    std::vector<Ref<SettingPanelBase>> contents;
    Ref<UIAnimationProcessController> uiAnimation;
    /// Shows the tabs, plays the popup in and then the current page, which is told once it is shown.
    void PlayAnimation();
    /// Plays the popup and its current page out; `callback` runs when the popup's animation ends.
    void PlayReverseAnimation(std::function<void()> callback);
    /// Shows page `index` as the tab group chose it.
    void SwitchPage(int index);

    static void Reflect(TypeBuilder<PlayerSettingPopup>& type);

protected:
    void Awake() override;

private:
    void ShowPage(int index);
};

} // namespace zorvan
