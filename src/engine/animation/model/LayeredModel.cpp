/*
 * Holds the state of a layered model and turns it into part poses. Setters write only wishes:
 * `base` for parameters and `targetWeights` for expressions. `Advance` combines these with the
 * playing motion, breathing and blinking into `shown`, and derives `poses` from that; `DrawItems`
 * reads the poses and places them in the world. All these vectors are indexed like the lists of
 * `active`, so whatever writes them by index calls `Sync` first, which rebuilds them after a
 * change of `model`.
 */
#include "engine/animation/model/LayeredModel.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvan {

namespace {

// The columns are the scaled x axis, the scaled y axis and the position, so a point is scaled,
// then turned, then moved. With 90 degrees and scale (2, 1), the point (1, 0) lands 2 above the
// position.
glm::mat3 PartMatrix(glm::vec2 position, float degrees, glm::vec2 scale) {
    float radians = glm::radians(degrees);
    float c = std::cos(radians);
    float s = std::sin(radians);
    return glm::mat3(glm::vec3(c * scale.x, s * scale.x, 0), glm::vec3(-s * scale.y, c * scale.y, 0),
                     glm::vec3(position, 1));
}

// The 2D translation moves from the third column to the fourth, and z passes through unchanged.
glm::mat4 Widen(const glm::mat3& m) {
    return glm::mat4(glm::vec4(m[0].x, m[0].y, 0, 0), glm::vec4(m[1].x, m[1].y, 0, 0), glm::vec4(0, 0, 1, 0),
                     glm::vec4(m[2].x, m[2].y, 0, 1));
}

} // namespace

void LayeredModel::Reflect(TypeBuilder<LayeredModel>& type) {
    type.Field("model", &LayeredModel::model)
        .Field("autoBreath", &LayeredModel::autoBreath)
        .Field("autoBlink", &LayeredModel::autoBlink)
        .Field("expressionFade", &LayeredModel::expressionFade);
}

// `active` is set first because the closing `Advance(0)` calls `Sync`, which would otherwise reset
// again without end. That call also fills the poses, so the model can be drawn before its first
// update.
void LayeredModel::Reset() {
    active = model;
    base.clear();
    shown.clear();
    targetWeights.clear();
    weights.clear();
    poses.clear();
    motion = -1;
    if (!active) {
        return;
    }
    for (const auto& parameter : active->parameters) {
        base.push_back(parameter.value);
    }
    shown = base;
    targetWeights.assign(active->expressions.size(), 0);
    weights = targetWeights;
    poses.resize(active->parts.size());
    blinkAt = NextBlinkIn();
    Advance(0);
}

// Returns a point on `clock`, not a delay. With an interval of 4 the next blink comes 3 to 5
// seconds from now.
float LayeredModel::NextBlinkIn() {
    // A small generator of its own: the figures are views and need no shared random source.
    randomState = randomState * 1664525u + 1013904223u;
    // The shift leaves 24 bits and 16777216 is 2 to the power 24, so `unit` runs from 0 to just
    // below 1.
    float unit = static_cast<float>(randomState >> 8) / 16777216.0f;
    return clock + (active ? active->blinkInterval : 4) * (0.75f + 0.5f * unit);
}

// The value shows after the next `Advance`, and a playing motion with a curve for this parameter
// covers it until the motion ends.
bool LayeredModel::SetParameter(std::string_view name, float value) {
    Sync();
    int index = active ? active->FindParameter(name) : -1;
    if (index < 0) {
        return false;
    }
    const auto& parameter = active->parameters[index];
    base[index] = std::clamp(value, parameter.min, parameter.max);
    return true;
}

float LayeredModel::Parameter(std::string_view name) const {
    int index = active ? active->FindParameter(name) : -1;
    return index >= 0 ? shown[index] : 0;
}

bool LayeredModel::SetExpression(std::string_view name) {
    Sync();
    int index = active ? active->FindExpression(name) : -1;
    if (index < 0) {
        return false;
    }
    std::fill(targetWeights.begin(), targetWeights.end(), 0.0f);
    targetWeights[index] = 1;
    return true;
}

// The other targets stay as they are, so several expressions can be blended.
bool LayeredModel::SetExpressionWeight(std::string_view name, float weight) {
    Sync();
    int index = active ? active->FindExpression(name) : -1;
    if (index < 0) {
        return false;
    }
    targetWeights[index] = std::clamp(weight, 0.0f, 1.0f);
    return true;
}

float LayeredModel::ExpressionWeight(std::string_view name) const {
    int index = active ? active->FindExpression(name) : -1;
    return index >= 0 ? weights[index] : 0;
}

// Replaces the motion that was playing; naming the same one again restarts it from the beginning.
bool LayeredModel::PlayMotion(std::string_view name) {
    Sync();
    int index = active ? active->FindMotion(name) : -1;
    if (index < 0) {
        return false;
    }
    motion = index;
    motionTime = 0;
    return true;
}

bool LayeredModel::SetAnimatedValue(std::string_view property, float value) {
    Sync();
    if (property.starts_with("param.")) {
        return SetParameter(property.substr(6), value);
    }
    if (property.starts_with("expression.")) {
        return SetExpressionWeight(property.substr(11), value);
    }
    return false;
}

// Reads back what `SetAnimatedValue` stores, the base value or target weight, and not the blended
// result on show.
std::optional<float> LayeredModel::AnimatedValue(std::string_view property) const {
    if (!active) {
        return std::nullopt;
    }
    if (property.starts_with("param.")) {
        int index = active->FindParameter(property.substr(6));
        return index >= 0 ? std::optional<float>(base[index]) : std::nullopt;
    }
    if (property.starts_with("expression.")) {
        int index = active->FindExpression(property.substr(11));
        return index >= 0 ? std::optional<float>(targetWeights[index]) : std::nullopt;
    }
    return std::nullopt;
}

void LayeredModel::LateUpdate() {
    Advance(static_cast<float>(GetWorld().time.deltaTime));
}

// The order of the steps decides who wins: motion curves replace base values, expressions mix over
// both, breathing replaces its parameter, blinking scales its own, and the clamp comes last.
void LayeredModel::Advance(float seconds) {
    Sync();
    if (!active) {
        return;
    }
    clock += seconds;
    // Working on a copy keeps `base` untouched, so a parameter falls back to its set value once a
    // motion lets go of it.
    std::vector<float> values = base;

    if (motion >= 0) {
        const auto& playing = active->motions[motion];
        motionTime += seconds;
        if (!playing.loop && motionTime >= playing.length) {
            motionTime = playing.length;
        }
        // A loop of length 2 at time 5 is sampled at 1. Length 0 must bypass `fmod`, which would
        // give NaN.
        float at = playing.loop && playing.length > 0 ? std::fmod(motionTime, playing.length) : motionTime;
        for (const auto& [parameter, curve] : playing.curves) {
            values[parameter] = curve.Evaluate(at);
        }
        // Stopping only after the curves were sampled lets the final values show for one frame.
        if (!playing.loop && motionTime >= playing.length) {
            motion = -1;
        }
    }

    // Expression weights ease towards their targets; together they pull each parameter they name.
    float step = expressionFade > 0 ? seconds / expressionFade : 1;
    for (size_t e = 0; e < weights.size(); ++e) {
        // With a fade of 0.2 and a frame of 0.05 seconds the step is 0.25, so a weight goes from 0
        // to 1 in four frames.
        float delta = targetWeights[e] - weights[e];
        weights[e] += std::clamp(delta, -step, step);
    }
    std::vector<float> pull(values.size(), 0);
    std::vector<float> total(values.size(), 0);
    for (size_t e = 0; e < weights.size(); ++e) {
        for (const auto& [parameter, value] : active->expressions[e].values) {
            pull[parameter] += weights[e] * value;
            total[parameter] += weights[e];
        }
    }
    // A value of 0.2 under one expression with weight 0.5 and value 1 becomes 0.2 * 0.5 + 1 * 0.5
    // = 0.6. Two full weights naming 0 and 1 total 2; the share is capped at 1 and their mean,
    // 0.5, replaces the value.
    for (size_t p = 0; p < values.size(); ++p) {
        if (total[p] > 0) {
            float share = std::min(total[p], 1.0f);
            values[p] = values[p] * (1 - share) + pull[p] / total[p] * share;
        }
    }

    if (autoBreath && active->breathParameter >= 0 && active->breathPeriod > 0) {
        const auto& parameter = active->parameters[active->breathParameter];
        // The sine is moved from -1..1 to 0..1, so breathing sweeps the parameter's whole range
        // and starts in its middle.
        float phase = std::sin(2 * std::numbers::pi_v<float> * clock / active->breathPeriod) * 0.5f + 0.5f;
        values[active->breathParameter] = parameter.min + (parameter.max - parameter.min) * phase;
    }
    if (autoBlink && active->blinkParameter >= 0) {
        // A negative `blinkStart` means that no blink is running.
        if (blinkStart < 0 && clock >= blinkAt) {
            blinkStart = clock;
        }
        if (blinkStart >= 0) {
            float t = active->blinkDuration > 0 ? (clock - blinkStart) / active->blinkDuration : 1;
            if (t >= 1) {
                blinkStart = -1;
                blinkAt = NextBlinkIn();
            } else {
                // Shut and open again: the eyes' own value, times a dip to zero halfway.
                const auto& parameter = active->parameters[active->blinkParameter];
                // With a duration of 0.2, 0.05 seconds in gives t = 0.25 and half-open eyes; t =
                // 0.5 shuts them.
                float open = std::abs(1 - 2 * t);
                float& eye = values[active->blinkParameter];
                eye = parameter.min + (eye - parameter.min) * open;
            }
        }
    }
    // Curve and expression values are not limited when they are read, so the parameter ranges are
    // enforced here.
    for (size_t p = 0; p < values.size(); ++p) {
        values[p] = std::clamp(values[p], active->parameters[p].min, active->parameters[p].max);
    }
    shown = values;

    // The reader accepts only earlier parts as parents, so a parent's pose is already this frame's
    // when its child needs it.
    for (size_t i = 0; i < active->parts.size(); ++i) {
        const auto& part = active->parts[i];
        glm::vec2 offset(0);
        float rotation = 0;
        glm::vec2 scale(1);
        float opacity = 1;
        // Pictures switch instead of blending. Later deformers override earlier ones, and a value
        // below a deformer's first key leaves the picture as it was.
        std::string sprite = part.sprite;
        for (const auto& deformer : part.deformers) {
            float value = shown[deformer.parameter];
            const auto& keys = deformer.keys;
            // `next` ends as the number of leading keys at or below the value. Outside the keyed
            // range the nearest end key holds.
            size_t next = 0;
            while (next < keys.size() && keys[next].value <= value) {
                ++next;
            }
            LayeredModelData::DeformKey at;
            if (next == 0) {
                at = keys.front();
            } else if (next == keys.size()) {
                at = keys.back();
            } else {
                const auto& a = keys[next - 1];
                const auto& b = keys[next];
                // Keys rise strictly, so the divisor is above zero. Between rotation 0 at key 0
                // and 30 at key 1, a value of 0.25 gives 7.5 degrees.
                float t = (value - a.value) / (b.value - a.value);
                at.offset = glm::mix(a.offset, b.offset, t);
                at.rotation = a.rotation + (b.rotation - a.rotation) * t;
                at.scale = glm::mix(a.scale, b.scale, t);
                at.opacity = a.opacity + (b.opacity - a.opacity) * t;
            }
            // Offsets and rotations of several deformers add up, while scales and opacities
            // multiply; the starting values above are neutral for each.
            offset += at.offset;
            rotation += at.rotation;
            scale *= at.scale;
            opacity *= at.opacity;
            // The picture of the last key at or below the value that names one.
            for (size_t k = std::min(next, keys.size()); k-- > 0;) {
                if (!keys[k].sprite.empty()) {
                    sprite = keys[k].sprite;
                    break;
                }
            }
        }
        glm::mat3 local = PartMatrix(part.position + offset, part.rotation + rotation, part.scale * scale);
        PartPose& pose = poses[i];
        // Children inherit movement, rotation, scale and opacity: a half-opaque part under a
        // half-opaque parent shows at 0.25.
        pose.world = part.parent >= 0 ? poses[part.parent].world * local : local;
        pose.opacity = (part.parent >= 0 ? poses[part.parent].opacity : 1) * opacity;
        pose.sprite = std::move(sprite);
    }
}

std::vector<LayeredPartDraw> LayeredModel::DrawItems() const {
    std::vector<LayeredPartDraw> items;
    if (!active) {
        return items;
    }
    const glm::mat4& object = GetObject().transform.LocalToWorld();
    for (size_t i = 0; i < poses.size(); ++i) {
        const auto& part = active->parts[i];
        // A part without a picture is not drawn, yet its pose has already moved its children, so
        // it can serve as a plain joint.
        if (poses[i].sprite.empty() || poses[i].opacity <= 0) {
            continue;
        }
        items.push_back({poses[i].sprite, object * Widen(poses[i].world), part.size, poses[i].opacity, part.order});
    }
    // Parts of equal order keep their order in the model, which an unstable sort would not
    // promise.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    return items;
}

} // namespace zorvan
