#pragma once

#include "engine/render/DrawList.h"

#include <glm/mat4x4.hpp>

#include <optional>
#include <vector>

namespace zorvan {

/// A value picked evenly between `min` and `max` for each particle.
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;
};

enum class EmitterShape : uint8_t {
    Point,
    /// In the emitter's xy plane, moving outwards.
    Circle,
    /// Along the emitter's +z, spread by `coneAngle`, from a disc of `radius`.
    Cone,
    /// Anywhere in a box of `boxSize`, moving along +z.
    Box,
};

/// A particle effect: spawns particles by rate, bursts or one by one, moves and ages them, and draws them as
/// billboards. Time comes only from `Simulate`; the seed fixes the randomness.
class ParticleSystem {
public:
    struct Burst {
        float time = 0.0f;
        int count = 1;
    };

    struct Settings {
        /// Seconds of one cycle of emission; with `looping` the cycle repeats.
        float duration = 5.0f;
        bool looping = true;
        /// Seconds from `Play` to the first emission.
        float startDelay = 0.0f;
        ParticleRange startLifetime{1.0f, 1.0f};
        ParticleRange startSpeed{5.0f, 5.0f};
        ParticleRange startSize{1.0f, 1.0f};
        /// Radians.
        ParticleRange startRotation{0.0f, 0.0f};
        /// Radians per second.
        ParticleRange angularVelocity{0.0f, 0.0f};
        Color startColor{1, 1, 1, 1};
        /// Multiplies the start colour at the end of a particle's life; linear in between.
        Color endColor{1, 1, 1, 1};
        /// The size at the end of life, as a share of the start size.
        float endSize = 1.0f;
        glm::vec3 gravity{0.0f};
        /// Share of the speed lost per second.
        float drag = 0.0f;
        /// Particles per second while emitting.
        float rateOverTime = 10.0f;
        std::vector<Burst> bursts;
        int maxParticles = 1000;
        EmitterShape shape = EmitterShape::Cone;
        float radius = 0.0f;
        /// Radians from the axis to the side of the cone.
        float coneAngle = 0.4363323f;
        glm::vec3 boxSize{1.0f};
        /// Particles stay where they were spawned when the emitter moves; off, they move with it.
        bool worldSpace = true;
        std::shared_ptr<Texture> texture;
        /// Texture coordinates of the top left and bottom right corners.
        glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
        uint32_t seed = 1;
    };

    /// One particle made by hand. Unset values come from the settings.
    struct EmitParams {
        /// Where it starts, local to the emitter; with `applyShape` the shape's offset is added.
        std::optional<glm::vec3> position;
        bool applyShape = true;
        std::optional<glm::vec3> velocity;
        std::optional<float> size;
        std::optional<float> lifetime;
        std::optional<Color> color;
    };

    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        float rotation = 0.0f;
        float angularVelocity = 0.0f;
        Color color;
    };

    ParticleSystem() = default;
    explicit ParticleSystem(Settings settings);

    Settings settings;
    /// Where the emitter is: position and orientation in the world.
    glm::mat4 transform{1.0f};

    /// Starts emitting (after `startDelay` when it was stopped); resumes a paused system where it was.
    void Play();
    /// Freezes everything: particles neither move nor age, nothing is emitted.
    void Pause();
    /// Stops emitting; living particles play out unless `clear`.
    void Stop(bool clear = false);
    void Clear();

    /// Spawns `count` particles now, whatever the state; they move even while the system does not emit.
    void Emit(int count);
    void Emit(const EmitParams& params, int count = 1);

    void Simulate(float deltaTime);
    void Draw(DrawList& list, const ItemStyle& style = {}) const;

    bool IsPlaying() const { return playing && !paused; }
    bool IsPaused() const { return paused; }
    /// Playing, and past its start delay and within its duration (or looping).
    bool IsEmitting() const;
    /// Playing, or particles still alive.
    bool IsAlive() const { return IsPlaying() || !particles.empty(); }
    const std::vector<Particle>& Particles() const { return particles; }
    /// Seconds into the current cycle, after the start delay.
    float Time() const { return time; }

private:
    float Random(ParticleRange range);
    float Random01();
    void Spawn(const EmitParams& params);

    std::vector<Particle> particles;
    bool playing = false;
    bool paused = false;
    float delayLeft = 0.0f;
    float time = 0.0f;
    float emitDebt = 0.0f;
    size_t nextBurst = 0;
    uint64_t rng = 0;
    bool seeded = false;
};

} // namespace zorvan
