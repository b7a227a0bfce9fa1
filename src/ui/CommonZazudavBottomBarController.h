#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "ui/animation/UIAnimationProcessController.h"

namespace zorvan {

/// The secretary's bottom bar: hidden until opened, it animates in and then lays its blocker over the screen, and
/// takes the blocker away before it animates out and hides.
class CommonZazudavBottomBarController : public Component {
public:
    /// The child "Blocker" when not set.
    Ref<Object> blocker;
    /// The own animation controller when not set.
    Ref<UIAnimationProcessController> uiAnimation;

    void Open();
    void Close();

    static void Reflect(TypeBuilder<CommonZazudavBottomBarController>& type);

protected:
    void Awake() override;
    void Start() override;
};

} // namespace zorvan
