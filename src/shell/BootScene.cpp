/*
 * Destroys the living root explicitly, since it is marked to survive scene loads, then opens the
 * splash.
 */
#include "shell/BootScene.h"

#include "engine/scene/World.h"
#include "shell/KerzoRoot.h"

namespace zorvan {

void BootScene::Start() {
    if (KerzoRoot* root = KerzoRoot::instance()) {
        GetWorld().Destroy(root->GetObject());
    }
    GetWorld().LoadScene("_splash");
}

} // namespace zorvan
