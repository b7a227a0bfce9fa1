/*
 * Runs a particle emitter on the CPU and hands its living particles to a draw list as billboards.
 * `Simulate` moves, ages and removes particles first and emits afterwards, so a particle spawned
 * in a call first moves in the next one. Emission by rate, by burst and by hand all ends in
 * `Spawn`, which enforces the cap and draws the random values. Both sides share the particle list,
 * but pausing and stopping act on them differently: a stopped system still moves what is alive, a
 * paused one does not.
 */
#include "engine/render/ParticleSystem.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zorvan {

ParticleSystem::ParticleSystem(Settings settings) : settings(std::move(settings)) {}

// Seeding waits for the first draw, so `settings.seed` can be set until then and is ignored later.
// `Play` and `Clear` do not rewind the sequence: a replay continues it.
float ParticleSystem::Random01() {
    if (!seeded) {
        rng = settings.seed * 0x9E3779B97F4A7C15ull + 1;
        seeded = true;
    }
    // splitmix64: small, fast, and the same on every machine.
    uint64_t z = (rng += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result runs from 0 to just below 1 and never
    // rounds up to 1.
    return float(z >> 40) / float(1u << 24);
}

float ParticleSystem::Random(ParticleRange range) {
    return range.min + (range.max - range.min) * Random01();
}

void ParticleSystem::Play() {
    // Resuming in mid-cycle keeps the clock, but a system paused while stopped falls through to a
    // fresh start.
    if (paused) {
        paused = false;
        if (playing)
            return;
    }
    if (playing)
        return;
    playing = true;
    delayLeft = settings.startDelay;
    time = 0.0f;
    emitDebt = 0.0f;
    nextBurst = 0;
}

void ParticleSystem::Pause() {
    paused = true;
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    paused = false;
    if (clear)
        Clear();
}

void ParticleSystem::Clear() {
    particles.clear();
}

bool ParticleSystem::IsEmitting() const {
    return IsPlaying() && delayLeft <= 0.0f && (settings.looping || time < settings.duration);
}

void ParticleSystem::Emit(int count) {
    Emit(EmitParams{}, count);
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    for (int i = 0; i < count; ++i)
        Spawn(params);
}

void ParticleSystem::Spawn(const EmitParams& params) {
    // At the cap the particle is dropped before any random draw, so the sequence does not advance
    // for it.
    if (int(particles.size()) >= settings.maxParticles)
        return;
    glm::vec3 offset(0.0f), direction(0.0f, 0.0f, 1.0f);
    if (params.applyShape || !params.position) {
        switch (settings.shape) {
        case EmitterShape::Point:
            direction = glm::vec3(0.0f, 0.0f, 1.0f);
            break;
        case EmitterShape::Circle: {
            float angle = Random01() * 6.2831853f;
            direction = {std::cos(angle), std::sin(angle), 0.0f};
            // The square root spreads points evenly over the area: a draw of 0.25 lands at half
            // the radius, which encloses a quarter of the disc.
            offset = direction * (settings.radius * std::sqrt(Random01()));
            break;
        }
        case EmitterShape::Cone: {
            float angle = Random01() * 6.2831853f;
            float r = std::sqrt(Random01());
            glm::vec2 disc(std::cos(angle) * r, std::sin(angle) * r);
            offset = glm::vec3(disc * settings.radius, 0.0f);
            // The clamp stays just below a quarter turn, where the tangent blows up. The same disc
            // point sets start and direction, so the rim leaves at the full angle and the centre
            // goes straight.
            float spread = std::tan(std::clamp(settings.coneAngle, 0.0f, 1.55f));
            direction = glm::normalize(glm::vec3(disc * spread, 1.0f));
            break;
        }
        case EmitterShape::Box:
            offset = (glm::vec3(Random01(), Random01(), Random01()) - 0.5f) * settings.boxSize;
            direction = {0.0f, 0.0f, 1.0f};
            break;
        }
    }
    glm::vec3 local = params.position.value_or(glm::vec3(0.0f)) + offset;
    // `value_or` evaluates its argument either way, so a given velocity, lifetime or size uses up
    // the same random draws as an unset one.
    glm::vec3 velocity = params.velocity.value_or(direction * Random(settings.startSpeed));

    Particle p;
    if (settings.worldSpace) {
        p.position = glm::vec3(transform * glm::vec4(local, 1.0f));
        // A shape's velocity is turned by the emitter (w = 0 leaves out its translation); a
        // velocity from the caller is taken as world space already.
        if (!params.velocity)
            velocity = glm::vec3(transform * glm::vec4(velocity, 0.0f));
    } else {
        p.position = local;
    }
    p.velocity = velocity;
    // The lower bound keeps the division by lifetime in `Draw` away from zero.
    p.lifetime = std::max(params.lifetime.value_or(Random(settings.startLifetime)), 1e-4f);
    p.size = params.size.value_or(Random(settings.startSize));
    p.rotation = Random(settings.startRotation);
    p.angularVelocity = Random(settings.angularVelocity);
    p.color = params.color.value_or(settings.startColor);
    particles.push_back(p);
}

void ParticleSystem::Simulate(float deltaTime) {
    if (paused || deltaTime <= 0.0f)
        return;
    for (Particle& p : particles) {
        p.age += deltaTime;
        p.velocity += settings.gravity * deltaTime;
        // Clamped at zero so that a long step halts the particle instead of reversing it: drag 2
        // over 1 s gives 0, not -1.
        if (settings.drag > 0.0f)
            p.velocity *= std::max(0.0f, 1.0f - settings.drag * deltaTime);
        p.position += p.velocity * deltaTime;
        p.rotation += p.angularVelocity * deltaTime;
    }
    particles.erase(
        std::remove_if(particles.begin(), particles.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
        particles.end());
    if (!playing)
        return;

    float step = deltaTime;
    // Only the time left after the delay emits: a delay of 0.3 and a step of 0.5 leave 0.2.
    if (delayLeft > 0.0f) {
        if (step < delayLeft) {
            delayLeft -= step;
            return;
        }
        step -= delayLeft;
        delayLeft = 0.0f;
    }
    const float duration = std::max(settings.duration, 1e-3f);
    // The step is cut at cycle ends: with duration 5, time 4.9 and step 0.3, a looping system runs
    // 0.1, wraps, then runs 0.2.
    while (step > 0.0f) {
        float chunk = std::min(step, duration - time);
        if (!settings.looping && time >= duration) {
            // A finished cycle that does not loop: the system stops by itself once its particles are gone.
            if (particles.empty())
                playing = false;
            return;
        }
        float end = time + chunk;
        // Bursts must be sorted by time, since the first one later than `end` stops the scan. One
        // exactly at `end` fires now and is not repeated by the next chunk.
        for (; nextBurst < settings.bursts.size() && settings.bursts[nextBurst].time <= end; ++nextBurst)
            if (settings.bursts[nextBurst].time >= time)
                Emit(settings.bursts[nextBurst].count);
        // The fraction is carried over: at 10 per second and steps of 0.016, the seventh step
        // reaches 1.12, emits one and keeps 0.12.
        emitDebt += settings.rateOverTime * chunk;
        int whole = int(emitDebt);
        emitDebt -= float(whole);
        Emit(whole);
        time = end;
        step -= chunk;
        if (time >= duration && settings.looping) {
            time = 0.0f;
            nextBurst = 0;
        }
        if (chunk <= 0.0f)
            break;
    }
}

void ParticleSystem::Draw(DrawList& list, const ItemStyle& style) const {
    if (particles.empty())
        return;
    std::vector<Billboard> quads;
    quads.reserve(particles.size());
    for (const Particle& p : particles) {
        float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        Color tint = Color::Lerp(Color{1, 1, 1, 1}, settings.endColor, t);
        glm::vec3 position = settings.worldSpace ? p.position : glm::vec3(transform * glm::vec4(p.position, 1.0f));
        // With `endSize` 0.5, a particle halfway through its life has 0.75 of its start size.
        float size = p.size * (1.0f + (settings.endSize - 1.0f) * t);
        quads.push_back({position, glm::vec2(size), p.rotation, p.color * tint, settings.uv});
    }
    list.AddBillboards(quads, settings.texture, style, ItemKind::Particles);
}

} // namespace zorvan
