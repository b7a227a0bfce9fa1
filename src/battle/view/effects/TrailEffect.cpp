/*
 * Feeds an object's position to a trail once a frame and draws the resulting ribbon. The public
 * fields are the settings that templates fill in; `LateUpdate` copies them into the trail before
 * updating it, and `Draw` adds the blend mode. Points are cleared on enable, and `ClearAll` does
 * the same for a whole object tree.
 */
#include "battle/view/effects/TrailEffect.h"

#include "battle/lockstep/LsManager.h"
#include "engine/render/ColorField.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zorvan {

void TrailEffect::ClearAll(Object& object) {
    for (TrailEffect* trail : object.GetComponentsInChildren<TrailEffect>(true)) {
        trail->Clear();
    }
}

void TrailEffect::LateUpdate() {
    Trail::Settings& settings = trail.settings;
    // Copied anew each frame, so a field changed while the trail runs takes effect at the next
    // update.
    settings.time = time;
    settings.minVertexDistance = minVertexDistance;
    settings.startWidth = startWidth;
    settings.endWidth = endWidth;
    settings.startColor = startColor;
    settings.endColor = endColor;
    // Without a sprite the texture is reset to null, so none from an earlier frame stays.
    settings.line.texture = sprite ? sprite->sprite.texture : nullptr;
    // A held battle holds its streaks with it.
    float dt = LsManager::Instance() && LsManager::Paused() ? 0.0f : float(GetWorld().time.deltaTime);
    // With a step of 0 the update still runs and receives the current position.
    trail.Update(GetObject().transform.Position(), dt);
}

void TrailEffect::Draw(DrawList& list) {
    ItemStyle style = Style("Trail");
    style.blend = additive ? BlendMode::Additive : BlendMode::Alpha;
    trail.Draw(list, style);
}

void TrailEffect::Reflect(TypeBuilder<TrailEffect>& type) {
    type.Base<WorldGraphic>()
        .Field("time", &TrailEffect::time)
        .Field("minVertexDistance", &TrailEffect::minVertexDistance)
        .Field("startWidth", &TrailEffect::startWidth)
        .Field("endWidth", &TrailEffect::endWidth)
        .Field("startColor", &TrailEffect::startColor)
        .Field("endColor", &TrailEffect::endColor)
        .Field("additive", &TrailEffect::additive)
        .Field("sprite", &TrailEffect::sprite);
}

} // namespace zorvan
