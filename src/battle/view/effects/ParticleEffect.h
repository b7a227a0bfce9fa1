#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/components/WorldGraphic.h"

#include <memory>

namespace zorvan {

/// A burst or stream of particles in the battle world: flashes, sparks, splashes, smoke, fire. It plays each time
/// its object is enabled and stands still while the battle is held.
class ParticleEffect : public WorldGraphic {
public:
    // The look, as the template writes it; ranges are "min, max" or one number.
    float duration = 1;
    bool looping = false;
    float startDelay = 0;
    ParticleRange startLifetime{0.5f, 0.5f};
    ParticleRange startSpeed{1, 1};
    ParticleRange startSize{0.2f, 0.2f};
    /// Degrees.
    ParticleRange startRotation{0, 0};
    /// Degrees per second.
    ParticleRange angularVelocity{0, 0};
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float endSize = 1;
    glm::vec3 gravity{0};
    float drag = 0;
    float rateOverTime = 0;
    /// Particles emitted at once when the effect starts.
    int burst = 0;
    int maxParticles = 200;
    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    /// Degrees from the axis to the side of the cone.
    float coneAngle = 25;
    glm::vec3 boxSize{1};
    bool worldSpace = true;
    std::shared_ptr<const SpriteAsset> sprite;
    bool additive = false;
    /// Emit along the object's own axes; off, the cone points up the world's y.
    bool localAxes = false;

    ParticleSystem& System() { return system; }
    ParticleSystem::Settings MakeSettings() const;
    /// Still emitting, or particles still alive.
    bool IsAlive() const { return system.IsAlive(); }
    void Draw(DrawList& list) override;

    static void Reflect(TypeBuilder<ParticleEffect>& type);

protected:
    void OnEnable() override;
    void Update() override;

private:
    ParticleSystem system;
};

} // namespace zorvan
