#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "ui/animation/UIAnimationProcessController.h"

namespace zorvan {

/// The title's fold-out menu (account, support, download options, cache clear) behind an arrow button.
class TitleSideMenuController : public Component {
public:
    Ref<UIAnimationProcessController> uiAnimation;
    Ref<RectTransform> arrow;
    /// The object that folds out.
    Ref<Object> menu;
    bool isOpen = false;

    void OnClickSideMenuButton();
    void Open();
    void Close();
    /// Asks first; on yes forgets the package version, empties the package cache, says how that went and
    /// restarts.
    void OnClickCacheClear();

    static void Reflect(TypeBuilder<TitleSideMenuController>& type);

protected:
    void Start() override;

private:
    void TurnArrow();
};

} // namespace zorvan
