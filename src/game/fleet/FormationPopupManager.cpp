/*
 * Exposes the inherited popup frame template to reflection; the cast gives the member pointer this
 * class's type.
 */
#include "game/fleet/FormationPopupManager.h"

namespace zorvan {

void FormationPopupManager::Reflect(TypeBuilder<FormationPopupManager>& type) {
    type.Field("_popupFrameTemplate",
               static_cast<ItemTemplate FormationPopupManager::*>(&FormationPopupManager::_popupFrameTemplate));
}

} // namespace zorvan
