/*
 * Registers its object's rectangle with the base UI layer on waking and withdraws it on
 * destruction.
 */
#include "ui/SecretaryArea.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "ui/BaseUI.h"

namespace zorvan {

void SecretaryArea::Awake() {
    if (BaseUI* layer = BaseUI::instance()) {
        layer->secretaryArea = GetObject().GetComponent<RectTransform>();
    }
}

void SecretaryArea::OnDestroy() {
    BaseUI* layer = BaseUI::instance();
    // Another area may have registered since, and its entry must survive this one's end.
    if (layer && layer->secretaryArea.Get() == GetObject().GetComponent<RectTransform>()) {
        layer->secretaryArea = nullptr;
    }
}

} // namespace zorvan
