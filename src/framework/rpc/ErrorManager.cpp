/*
 * Keeps the manager's object alive across scene loads and forwards HTTP error codes to
 * subscribers.
 */
#include "framework/rpc/ErrorManager.h"

namespace zorvan {

// Climbs to the topmost parent, so the whole tree is kept.
void ErrorManager::Init() {
    Object* root = &GetObject();
    while (root->Parent()) {
        root = root->Parent();
    }
    GetWorld().DontDestroyOnLoad(*root);
}

void ErrorManager::OnHttpError(int responseStatusCode) {
    if (httpResponseError.HasObservers()) {
        httpResponseError.OnNext(responseStatusCode);
    }
}

} // namespace zorvan
