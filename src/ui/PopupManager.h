#pragma once

#include "engine/canvas/ItemTemplate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "ui/UIPopup.h"

namespace zorvan {

class UIPopupWithAnimationSeq;

/// A manager of one popup made from one template.
class PopupManager : public Component {
public:
    ItemTemplate _popupTemplate;
    Ref<UIPopup> _popup;
    /// The same popup, when it opens with a tween sequence.
    Ref<UIPopupWithAnimationSeq> _popupWithAnimationSeq;

    void CreatePopupFrame();
    virtual void OnClickCancel();

    static void Reflect(TypeBuilder<PopupManager>& type);
};

} // namespace zorvan
