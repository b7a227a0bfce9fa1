/*
 * Leaves the lobby for the port screen, if a scene manager exists.
 */
#include "battle/flow/lobby/LobbyScreen.h"

#include "shell/SceneManager.h"

namespace zorvan {

void LobbyScreen::OnPressBackKey() {
    if (SceneManager* scenes = SceneManager::instance()) {
        scenes->ChangeScreen(eScreenId::Port, false, false);
    }
}

} // namespace zorvan
