/*
 * Looks up frame templates by index; an index past the list yields one shared empty template, so
 * callers get a reference either way.
 */
#include "ui/CommonPopupManager.h"

namespace zorvan {

void CommonPopupManager::Reflect(TypeBuilder<CommonPopupManager>& type) {
    type.Field("_popupFrameTemplates", &CommonPopupManager::_popupFrameTemplates);
}

const ItemTemplate& CommonPopupManager::FrameTemplate(size_t index) const {
    static const ItemTemplate none;
    return index < _popupFrameTemplates.size() ? _popupFrameTemplates[index] : none;
}

} // namespace zorvan
