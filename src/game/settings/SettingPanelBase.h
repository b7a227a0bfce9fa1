#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

class UIAnimationProcessController;

/// One page of the player settings popup. The popup plays the page's own animation, when it has one, around a
/// change of page, and tells the page when it has become the current one.
class SettingPanelBase : public Component {
public:
    /// The page's animation, taken from its own object; a page without one switches without animation.
    Ref<UIAnimationProcessController> uiAnimation;

    /// The page has become the current page of the popup.
    virtual void OnOpen() = 0;

    static void Reflect(TypeBuilder<SettingPanelBase>& type) { (void)type; }

protected:
    void Awake() override;
};

} // namespace zorvan
