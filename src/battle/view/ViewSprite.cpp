/*
 * On waking, each component looks up a generated picture by its `texture` name and gives it to its
 * neighbour; an unknown name gives null, replacing any earlier sprite.
 */
#include "battle/view/ViewSprite.h"

#include "battle/view/ViewTextures.h"
#include "engine/canvas/Image.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace zorvan {

void ViewSprite::Awake() {
    if (auto* renderer = GetObject().GetComponent<SpriteRenderer>()) {
        renderer->sprite = ViewTextures::Sprite(texture);
    }
}

void ViewImage::Awake() {
    if (auto* image = GetObject().GetComponent<Image>()) {
        image->sprite = ViewTextures::UiSprite(texture);
    }
}

} // namespace zorvan
