#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <functional>
#include <vector>

namespace zorvan {

namespace Kerzo {
class KerzoToggleGroup;
}
class RectTransform;
class SettingPanelBase;
class UIAnimationProcessController;

/// The player settings popup of the home port: one tab per page (settings, account, help). A change of tab plays
/// the shown page out, then the chosen one in, and tells it that it is shown.
class PlayerSettingPopup : public Component {
public:
    /// The template the popup is built from, under the base UI layer.
    static constexpr const char* TemplateName = "ZorvanPrefabs/PlayerSettingPopup";

    Ref<Kerzo::KerzoToggleGroup> switchButton;
    /// One page per tab, in tab order.
    std::vector<Ref<SettingPanelBase>> contents;
    Ref<UIAnimationProcessController> uiAnimation;
    /// Runs once the popup has closed and is gone.
    std::function<void()> onClosed;

    /// Builds the popup under the base UI layer and opens it on its first page; `onClosed` runs once it has closed.
    /// The origin is where the opening button sits; the popup opens over the whole screen all the same. Does
    /// nothing while one is open.
    static void Open(const RectTransform& origin, std::function<void()> onClosed);
    /// Closes the open popup, if any.
    static void Close();
    static PlayerSettingPopup* Current();

    /// Shows the tabs, plays the popup in and then the current page, which is told once it is shown.
    void PlayAnimation();
    /// Plays the popup and its current page out; `callback` runs when the popup's animation ends.
    void PlayReverseAnimation(std::function<void()> callback);
    /// The close button: plays out, then goes.
    void OnClickClose();
    /// Shows page `index` as the tab group chose it.
    void SwitchPage(int index);

    static void Reflect(TypeBuilder<PlayerSettingPopup>& type);

protected:
    void Awake() override;

private:
    void ShowPage(int index);
    bool closing = false;
};

} // namespace zorvan
