/*
 * Builds a popup under the manager's own object, keeps references to it and passes a cancel click
 * on to its Close.
 */
#include "ui/PopupManager.h"

#include "core/Log.h"
#include "engine/scene/Object.h"
#include "ui/UIPopupWithAnimationSeq.h"

namespace zorvan {

void PopupManager::Reflect(TypeBuilder<PopupManager>& type) {
    type.Field("_popupTemplate", &PopupManager::_popupTemplate).Method("OnClickCancel", &PopupManager::OnClickCancel);
}

void PopupManager::CreatePopupFrame() {
    Object* built = _popupTemplate.Instantiate(GetObject());
    UIPopup* popup = built ? built->GetComponent<UIPopup>() : nullptr;
    // Covers both a template that built nothing and one without a UIPopup; _popup then keeps its
    // earlier value.
    if (!popup) {
        Log::Error("[Popup] the popup template '{}' holds no popup", _popupTemplate.name);
        return;
    }
    _popup = popup;
    // Popups of other types leave this reference alone, so test it before use.
    if (auto* animated = dynamic_cast<UIPopupWithAnimationSeq*>(popup)) {
        _popupWithAnimationSeq = animated;
    }
    popup->Init();
}

void PopupManager::OnClickCancel() {
    if (UIPopup* popup = _popup.Get()) {
        popup->Close();
    }
}

} // namespace zorvan
