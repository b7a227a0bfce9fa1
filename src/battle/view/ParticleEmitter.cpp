/*
 * Drives one ParticleSystem from fields that a template can set. Play copies the fields into the
 * system's settings and restarts it, Update moves it along with the object and advances it by the
 * world's frame time, and Draw hands over the living particles. Changes to the fields, including
 * those by AddStartDelay, therefore wait for the next Play; Resume continues the system without
 * copying them.
 */
#include "battle/view/ParticleEmitter.h"

#include "battle/view/ViewTextures.h"
#include "engine/render/ColorField.h"
#include "engine/render/EmitterShapeField.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <glm/gtc/constants.hpp>

namespace zorvan {

void ParticleEmitter::Reflect(TypeBuilder<ParticleEmitter>& type) {
    type.Base<WorldGraphic>()
        .Field("duration", &ParticleEmitter::duration)
        .Field("looping", &ParticleEmitter::looping)
        .Field("startDelay", &ParticleEmitter::startDelay)
        .Field("lifetime", &ParticleEmitter::lifetime)
        .Field("speed", &ParticleEmitter::speed)
        .Field("size", &ParticleEmitter::size)
        .Field("spin", &ParticleEmitter::spin)
        .Field("startColor", &ParticleEmitter::startColor)
        .Field("endColor", &ParticleEmitter::endColor)
        .Field("endSize", &ParticleEmitter::endSize)
        .Field("gravity", &ParticleEmitter::gravity)
        .Field("drag", &ParticleEmitter::drag)
        .Field("rate", &ParticleEmitter::rate)
        .Field("burst", &ParticleEmitter::burst)
        .Field("maxParticles", &ParticleEmitter::maxParticles)
        .Field("shape", &ParticleEmitter::shape)
        .Field("radius", &ParticleEmitter::radius)
        .Field("coneAngle", &ParticleEmitter::coneAngle)
        .Field("boxSize", &ParticleEmitter::boxSize)
        .Field("worldSpace", &ParticleEmitter::worldSpace)
        .Field("texture", &ParticleEmitter::texture)
        .Field("additive", &ParticleEmitter::additive)
        .Field("playOnEnable", &ParticleEmitter::playOnEnable);
}

void ParticleEmitter::Configure() {
    ParticleSystem::Settings& s = system.settings;
    s.duration = duration;
    s.looping = looping;
    s.startDelay = startDelay;
    s.startLifetime = {lifetime.x, lifetime.y};
    s.startSpeed = {speed.x, speed.y};
    s.startSize = {size.x, size.y};
    // Templates give angles in degrees and the system takes radians: a spin of 90 becomes about
    // 1.571.
    s.angularVelocity = {glm::radians(spin.x), glm::radians(spin.y)};
    // The range is a full turn, so particles sharing a picture don't all start at the same angle.
    s.startRotation = {0, glm::two_pi<float>()};
    s.startColor = startColor;
    s.endColor = endColor;
    s.endSize = endSize;
    s.gravity = gravity;
    s.drag = drag;
    s.rateOverTime = rate;
    // The settings outlive each Play; without clearing, a second Play with burst 10 would hold two
    // bursts of 10. A burst of 0 or less adds none.
    s.bursts.clear();
    if (burst > 0) {
        s.bursts.push_back({0, burst});
    }
    s.maxParticles = maxParticles;
    s.shape = shape;
    s.radius = radius;
    s.coneAngle = glm::radians(coneAngle);
    s.boxSize = boxSize;
    s.worldSpace = worldSpace;
    s.texture = ViewTextures::Get(texture);
}

void ParticleEmitter::Play() {
    Configure();
    // Stopped before the restart so that a reused effect doesn't carry on from its last run.
    system.Stop(true);
    // Set before Play, so that a start sees where the object is now and not where its last run
    // ended.
    system.transform = GetObject().transform.LocalToWorld();
    system.Play();
}

void ParticleEmitter::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void ParticleEmitter::Update() {
    // Refreshed before simulating, so particles emitted in this step come from the object's
    // current place.
    system.transform = GetObject().transform.LocalToWorld();
    system.Simulate(static_cast<float>(GetWorld().time.deltaTime));
}

void ParticleEmitter::Draw(DrawList& list) {
    // Asks whether the system is alive, not whether it is playing, so particles already out can
    // still be drawn after emission ends.
    if (!system.IsAlive()) {
        return;
    }
    ItemStyle style = Style("ParticleEmitter");
    style.blend = additive ? BlendMode::Additive : BlendMode::Alpha;
    system.Draw(list, style);
}

} // namespace zorvan
