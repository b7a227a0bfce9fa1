/*
 * Passes a pointer click on to the expedition screen's OnClickDeckGroup, and drops it while
 * SceneManager reports no interaction or _screen is unset.
 */
#include "game/expedition/ExpeditionDeckHandler.h"

#include "game/expedition/ExpeditionScreen.h"
#include "shell/SceneManager.h"

namespace zorvan {

void ExpeditionDeckHandler::Reflect(TypeBuilder<ExpeditionDeckHandler>& type) {
    type.Field("_screen", &ExpeditionDeckHandler::_screen);
}

void ExpeditionDeckHandler::OnPointerClick(PointerEvent&) {
    if (!SceneManager::IsInteractable()) {
        return;
    }
    if (ExpeditionScreen* screen = _screen.Get()) {
        screen->OnClickDeckGroup();
    }
}

} // namespace zorvan
