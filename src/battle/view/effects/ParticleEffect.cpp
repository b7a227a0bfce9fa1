/*
 * Feeds a template's particle settings to the engine's particle system and drives it with the
 * battle. The range codec reads the text form of the fields, MakeSettings converts them to the
 * engine's units, and OnEnable builds a fresh system from the result. Update then places and
 * advances that system each frame, and Draw hands it over with the chosen blend mode.
 */
#include "battle/view/effects/ParticleEffect.h"

#include "battle/lockstep/LsManager.h"
#include "battle/view/effects/ViewRandom.h"
#include "engine/render/ColorField.h"
#include "engine/render/EmitterShapeField.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

namespace zorvan {
namespace {

/// "min, max" or one number for both.
struct RangeField {
    // Returns an empty string on success and a message otherwise; `out` is written only once
    // everything has been read. "0.5, 1" gives 0.5 and 1, while "2" gives 2 for both.
    static std::string Parse(std::string_view text, ParticleRange& out) {
        glm::vec2 pair{0};
        std::string_view trimmed = TrimText(text);
        size_t comma = trimmed.find(',');
        auto read = [](std::string_view part, float& value) {
            try {
                size_t used = 0;
                std::string copy(TrimText(part));
                value = std::stof(copy, &used);
                // std::stof stops at the first character it cannot use, so the count must cover
                // the whole part: "1.5x" is refused, and so is "1, 2, 3", whose second part is "2,
                // 3".
                return used == copy.size();
            } catch (...) {
                // std::stof throws on text without a number, such as the empty part in "1,", and
                // on a value out of range; both become a plain failure.
                return false;
            }
        };
        if (comma == std::string_view::npos) {
            if (!read(trimmed, pair.x)) {
                return "'" + std::string(text) + "' is no number";
            }
            pair.y = pair.x;
        } else if (!read(trimmed.substr(0, comma), pair.x) || !read(trimmed.substr(comma + 1), pair.y)) {
            return "'" + std::string(text) + "' is no range 'min, max'";
        }
        out = {pair.x, pair.y};
        return {};
    }
};

} // namespace

// Lets the reflected ParticleRange fields be read from text. It has to stand before Reflect, where
// those fields are registered.
template <>
struct FieldCodec<ParticleRange> {
    static std::string Parse(std::string_view text, ParticleRange& out, BuildContext&) {
        return RangeField::Parse(text, out);
    }
};

// Angles are written in degrees and handed on in radians, so the default cone of 25 becomes about
// 0.436. A new angle field needs the same conversion here.
ParticleSystem::Settings ParticleEffect::MakeSettings() const {
    constexpr float toRadians = glm::pi<float>() / 180.0f;
    ParticleSystem::Settings use;
    use.duration = duration;
    use.looping = looping;
    use.startDelay = startDelay;
    use.startLifetime = startLifetime;
    use.startSpeed = startSpeed;
    use.startSize = startSize;
    use.startRotation = {startRotation.min * toRadians, startRotation.max * toRadians};
    use.angularVelocity = {angularVelocity.min * toRadians, angularVelocity.max * toRadians};
    use.startColor = startColor;
    use.endColor = endColor;
    use.endSize = endSize;
    use.gravity = gravity;
    use.drag = drag;
    use.rateOverTime = rateOverTime;
    // The burst is placed at time 0 of the system; a count of 0 adds none.
    if (burst > 0) {
        use.bursts.push_back({0.0f, burst});
    }
    use.maxParticles = maxParticles;
    use.shape = shape;
    use.radius = radius;
    use.coneAngle = coneAngle * toRadians;
    use.boxSize = boxSize;
    use.worldSpace = worldSpace;
    return use;
}

void ParticleEffect::OnEnable() {
    ParticleSystem::Settings use = MakeSettings();
    // Every enabling draws a new seed, so two copies of one effect need not look alike. The seed
    // is not part of MakeSettings, whose result depends on the fields alone.
    use.seed = static_cast<uint32_t>(ViewRandom::Index(1 << 30)) + 1;
    if (sprite) {
        use.texture = sprite->sprite.texture;
        glm::vec4 rect = sprite->sprite.rect;
        // Without a texture or with an empty rectangle, the default `uv` of the settings stays.
        if (use.texture && rect.z > 0 && rect.w > 0) {
            float w = float(use.texture->width);
            float h = float(use.texture->height);
            // Pixels become fractions of the texture: a rectangle at 64, 0 of size 32 by 32 on a
            // 128 by 64 texture gives 0.5, 0, 0.75, 0.5.
            use.uv = {rect.x / w, rect.y / h, (rect.x + rect.z) / w, (rect.y + rect.w) / h};
        }
    }
    // Replacing the system drops whatever particles were left from the last time the object was
    // enabled.
    system = ParticleSystem(use);
    system.Play();
}

void ParticleEffect::Update() {
    glm::mat4 placed = GetObject().transform.LocalToWorld();
    if (!localAxes) {
        // The emitter keeps its place but points its cone up the world's y.
        glm::vec3 at(placed[3]);
        // Built from the position alone, so the object's rotation and scale are left out; the
        // quarter turn about x brings the local z axis onto the world's y.
        placed = glm::rotate(glm::translate(glm::mat4(1), at), -glm::half_pi<float>(), glm::vec3(1, 0, 0));
    }
    // Set even while the battle is held, so the emitter stays with its object; only the simulation
    // below stops.
    system.transform = placed;
    // Without a battle manager nothing counts as held, and the effect plays on.
    bool held = LsManager::Instance() && LsManager::Paused();
    if (!held) {
        system.Simulate(float(GetWorld().time.deltaTime));
    }
}

void ParticleEffect::Draw(DrawList& list) {
    ItemStyle style = Style("Particles");
    // Chosen at every draw, so a change of `additive` shows without enabling the object again,
    // unlike the fields copied by MakeSettings.
    style.blend = additive ? BlendMode::Additive : BlendMode::Alpha;
    system.Draw(list, style);
}

void ParticleEffect::Reflect(TypeBuilder<ParticleEffect>& type) {
    // The base's fields are registered along with the effect's own.
    type.Base<WorldGraphic>()
        .Field("duration", &ParticleEffect::duration)
        .Field("looping", &ParticleEffect::looping)
        .Field("startDelay", &ParticleEffect::startDelay)
        .Field("startLifetime", &ParticleEffect::startLifetime)
        .Field("startSpeed", &ParticleEffect::startSpeed)
        .Field("startSize", &ParticleEffect::startSize)
        .Field("startRotation", &ParticleEffect::startRotation)
        .Field("angularVelocity", &ParticleEffect::angularVelocity)
        .Field("startColor", &ParticleEffect::startColor)
        .Field("endColor", &ParticleEffect::endColor)
        .Field("endSize", &ParticleEffect::endSize)
        .Field("gravity", &ParticleEffect::gravity)
        .Field("drag", &ParticleEffect::drag)
        .Field("rateOverTime", &ParticleEffect::rateOverTime)
        .Field("burst", &ParticleEffect::burst)
        .Field("maxParticles", &ParticleEffect::maxParticles)
        .Field("shape", &ParticleEffect::shape)
        .Field("radius", &ParticleEffect::radius)
        .Field("coneAngle", &ParticleEffect::coneAngle)
        .Field("boxSize", &ParticleEffect::boxSize)
        .Field("worldSpace", &ParticleEffect::worldSpace)
        .Field("sprite", &ParticleEffect::sprite)
        .Field("additive", &ParticleEffect::additive)
        .Field("localAxes", &ParticleEffect::localAxes);
}

} // namespace zorvan
