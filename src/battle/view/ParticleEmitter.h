#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/render/components/WorldGraphic.h"

#include <string>

namespace zorvan {

/// A particle effect in the world, set up in its template: muzzle smoke, splashes, sparks. It plays each time its
/// object is enabled (so a pooled effect replays at each spawn) and can be frozen with the battle.
class ParticleEmitter : public WorldGraphic {
public:
    float duration = 1;
    bool looping = false;
    float startDelay = 0;
    glm::vec2 lifetime{0.5f, 1.0f};
    glm::vec2 speed{1, 2};
    glm::vec2 size{0.2f, 0.4f};
    glm::vec2 spin{0, 0};
    Color startColor;
    Color endColor{1, 1, 1, 0};
    float endSize = 1;
    glm::vec3 gravity{0};
    float drag = 0;
    float rate = 0;
    /// Particles emitted at once when it plays.
    int burst = 10;
    int maxParticles = 200;
    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    /// Degrees from the axis to the side of the cone.
    float coneAngle = 25;
    glm::vec3 boxSize{1};
    bool worldSpace = true;
    /// A picture of `ViewTextures`; white squares without one.
    std::string texture = "glow";
    bool additive = false;
    bool playOnEnable = true;

    void Play();
    void Pause() { system.Pause(); }
    /// Goes on from where `Pause` froze it.
    void Resume() { system.Play(); }
    void Stop() { system.Stop(); }
    bool IsPaused() const { return system.IsPaused(); }
    bool IsPlaying() const { return system.IsPlaying(); }
    bool IsAlive() const { return system.IsAlive(); }
    /// Seconds more before the first emission.
    void AddStartDelay(float seconds) { startDelay += seconds; }

    void Draw(DrawList& list) override;

    static void Reflect(TypeBuilder<ParticleEmitter>& type);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Configure();

    ParticleSystem system;
};

} // namespace zorvan
