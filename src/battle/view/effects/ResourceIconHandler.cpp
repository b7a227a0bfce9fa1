/*
 * Starts and stops the clip player found on the same object, and resets the opacity of the icon's
 * image on stop.
 */
#include "battle/view/effects/ResourceIconHandler.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"

namespace zorvan {

void ResourceIconHandler::Start() {
    a = Ref<ClipPlayer>(GetObject().GetComponent<ClipPlayer>());
}

void ResourceIconHandler::Play() {
    // Looks again, since a call may come before Start or before the player was added.
    if (!a) {
        a = Ref<ClipPlayer>(GetObject().GetComponent<ClipPlayer>());
    }
    if (a) {
        a->Play();
    }
}

void ResourceIconHandler::Stop() {
    if (a) {
        a->Stop();
    }
    // A clip stopped midway can leave the image half faded.
    if (image) {
        image->color = image->color.WithAlpha(1);
    }
}

void ResourceIconHandler::Reflect(TypeBuilder<ResourceIconHandler>& type) {
    type.Field("image", &ResourceIconHandler::image)
        .Method("Play", &ResourceIconHandler::Play)
        .Method("Stop", &ResourceIconHandler::Stop);
}

} // namespace zorvan
