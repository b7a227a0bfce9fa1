/*
 * Wraps a particle system as a world graphic. Awake turns the template fields into settings once,
 * so later changes to those fields have no effect; after that Update moves and ages the particles,
 * and Draw hands them to the draw list.
 */
#include "ui/animation/UIParticleSystem.h"

#include "engine/render/ColorField.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zorvan {

void UIParticleSystem::Reflect(TypeBuilder<UIParticleSystem>& type) {
    type.Base<WorldGraphic>()
        .Field("sprite", &UIParticleSystem::sprite)
        .Field("lifetime", &UIParticleSystem::lifetime)
        .Field("speed", &UIParticleSystem::speed)
        .Field("size", &UIParticleSystem::size)
        .Field("endSize", &UIParticleSystem::endSize)
        .Field("startColor", &UIParticleSystem::startColor)
        .Field("endColor", &UIParticleSystem::endColor)
        .Field("radius", &UIParticleSystem::radius)
        .Field("rateOverTime", &UIParticleSystem::rateOverTime)
        .Field("emitting", &UIParticleSystem::emitting);
}

void UIParticleSystem::Awake() {
    ParticleSystem::Settings& settings = system.settings;
    // The fields are upper limits: a lifetime of 0.6 gives particles between 0.42 and 0.6 seconds.
    settings.startLifetime = {lifetime * 0.7f, lifetime};
    settings.startSpeed = {speed * 0.5f, speed};
    settings.startSize = {size * 0.6f, size};
    // Stored as a ratio to the start size: 0.2 over 0.08 gives 2.5. A size of 0 would divide by
    // zero, so the ratio is then 1.
    settings.endSize = size > 0 ? endSize / size : 1;
    settings.startColor = startColor;
    settings.endColor = endColor;
    settings.shape = EmitterShape::Circle;
    settings.radius = radius;
    settings.rateOverTime = rateOverTime;
    settings.seed = 7;
    if (sprite && sprite->sprite.texture) {
        const std::shared_ptr<Texture>& texture = sprite->sprite.texture;
        glm::vec4 r = sprite->sprite.rect;
        if (r.z > 0 && texture->width > 0 && texture->height > 0) {
            float w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
            // Turns the pixel rect into texture fractions: {64, 0, 32, 32} in a 128 by 64 texture
            // becomes {0.5, 0, 0.75, 0.5}.
            settings.uv = {r.x / w, r.y / h, (r.x + r.z) / w, (r.y + r.w) / h};
        }
        settings.texture = texture;
    }
    if (emitting) {
        system.Play();
    }
}

void UIParticleSystem::Update() {
    // The transform is set first so that this frame's step uses the object's current place.
    system.transform = GetObject().transform.LocalToWorld();
    system.Simulate(static_cast<float>(GetWorld().time.deltaTime));
}

void UIParticleSystem::Draw(DrawList& list) {
    system.Draw(list, Style("UIParticleSystem"));
}

} // namespace zorvan
