/*
 * Holds the local values of bones and slots, writes sampled animation keys over them and works out
 * where the bones end up. A frame goes through three steps in order: back to the setup pose, one
 * Apply for each animation, then UpdateWorld, since the bone matrices are stale until that last
 * step. The skin takes no part in these steps; it is consulted when a slot's attachment is looked
 * up.
 */
#include "engine/animation/skeleton/SkeletonPose.h"

#include <cmath>
#include <stdexcept>

namespace zorvan {

glm::mat3 LocalMatrix(float x, float y, float degrees, glm::vec2 scale) {
    float radians = glm::radians(degrees);
    float c = std::cos(radians);
    float s = std::sin(radians);
    // Columns: the turned and scaled x axis, the y axis, then the offset.
    return glm::mat3(glm::vec3(c * scale.x, s * scale.x, 0), glm::vec3(-s * scale.y, c * scale.y, 0),
                     glm::vec3(x, y, 1));
}

SkeletonPose::SkeletonPose(std::shared_ptr<const SkeletonData> source) : data(std::move(source)) {
    if (!data) {
        throw std::invalid_argument("a skeleton pose needs skeleton data");
    }
    // May be null when the data has no default skin; AttachmentOf allows for that.
    skin = data->DefaultSkin();
    SetToSetup();
    UpdateWorld();
}

void SkeletonPose::SetSkin(std::string_view skinName) {
    if (skinName.empty()) {
        skin = data->DefaultSkin();
        return;
    }
    const SkeletonData::Skin* found = data->FindSkin(skinName);
    if (!found) {
        throw std::invalid_argument("skin '" + std::string(skinName) + "' not found in skeleton '" + data->name + "'");
    }
    skin = found;
}

// Leaves the skin and the world matrices as they are.
void SkeletonPose::SetToSetup() {
    bones.resize(data->bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const auto& setup = data->bones[i];
        bones[i] = {setup.x, setup.y, setup.rotation, setup.scale};
    }
    slots.resize(data->slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i] = {data->slots[i].attachment, data->slots[i].color};
    }
}

namespace {

/// Where `time` falls among `keys`: the key before it and how far towards the next one, curve applied.
struct Sample {
    size_t key = 0;
    float toNext = 0;
    // True when the key's own value holds unblended, at or outside the ends; Value then reads no
    // next key.
    bool after = false;
};

// Needs at least one key, with the keys in time order.
Sample Find(const std::vector<SkeletonData::Key>& keys, float time) {
    if (time <= keys.front().time) {
        return {0, 0, true};
    }
    if (time >= keys.back().time) {
        return {keys.size() - 1, 0, true};
    }
    size_t next = 1;
    // Among keys with equal times the last one wins: with keys at 0, 1, 1 and 2, time 1 starts
    // from the second key at 1. The checks above keep next inside the list.
    while (next < keys.size() && keys[next].time <= time) {
        ++next;
    }
    const auto& a = keys[next - 1];
    const auto& b = keys[next];
    float span = b.time - a.time;
    // Between keys at 1 and 3, time 1.5 gives 0.5 / 2 = 0.25.
    float t = span > 0 ? (time - a.time) / span : 1;
    // The earlier key of the pair decides how the way to the next one is shaped.
    switch (a.interpolation) {
    case SkeletonData::Interpolation::Linear:
        break;
    case SkeletonData::Interpolation::Stepped:
        t = 0;
        break;
    case SkeletonData::Interpolation::Eased:
        t = EaseValue(a.ease, t);
        break;
    }
    return {next - 1, t, false};
}

glm::vec4 Value(const std::vector<SkeletonData::Key>& keys, float time) {
    Sample sample = Find(keys, time);
    if (sample.after) {
        return keys[sample.key].value;
    }
    return glm::mix(keys[sample.key].value, keys[sample.key + 1].value, sample.toNext);
}

} // namespace

void SkeletonPose::Apply(const SkeletonData::Animation& animation, float time) {
    for (const auto& timeline : animation.timelines) {
        // Event timelines and empty ones carry nothing to sample, and Find reads the first key
        // without a check.
        if (timeline.keys.empty()) {
            continue;
        }
        if (time < timeline.keys.front().time && timeline.kind == SkeletonData::TimelineKind::Attachment) {
            continue; // before its first key the slot keeps what it shows
        }
        switch (timeline.kind) {
        case SkeletonData::TimelineKind::Rotate:
            // Added to the setup rotation, not the current one, so a later track replaces an
            // earlier one instead of adding to it. With a setup of 30 and a key of 15 the bone
            // stands at 45.
            bones[timeline.target].rotation = data->bones[timeline.target].rotation + Value(timeline.keys, time).x;
            break;
        case SkeletonData::TimelineKind::Translate: {
            glm::vec4 offset = Value(timeline.keys, time);
            bones[timeline.target].x = data->bones[timeline.target].x + offset.x;
            bones[timeline.target].y = data->bones[timeline.target].y + offset.y;
            break;
        }
        case SkeletonData::TimelineKind::Scale: {
            glm::vec4 factor = Value(timeline.keys, time);
            // Scale keys are factors on the setup scale, so a key of 1 leaves the bone at its
            // setup size.
            bones[timeline.target].scale = data->bones[timeline.target].scale * glm::vec2(factor.x, factor.y);
            break;
        }
        case SkeletonData::TimelineKind::Attachment:
            // Names cannot be blended, so the key at or before the time is used as it is.
            slots[timeline.target].attachment = timeline.keys[Find(timeline.keys, time).key].name;
            break;
        case SkeletonData::TimelineKind::Color:
            // Colour keys replace the slot's colour outright, without regard to the setup colour.
            slots[timeline.target].color = Value(timeline.keys, time);
            break;
        case SkeletonData::TimelineKind::Events:
            break;
        }
    }
}

void SkeletonPose::UpdateWorld() {
    world.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const BoneState& bone = bones[i];
        glm::mat3 local = LocalMatrix(bone.x, bone.y, bone.rotation, bone.scale);
        int parent = data->bones[i].parent;
        // Reads the parent's matrix from this same pass, so a parent must stand before its
        // children in the data.
        world[i] = parent >= 0 ? world[parent] * local : local;
    }
}

const SkeletonData::Attachment* SkeletonPose::AttachmentOf(int slot) const {
    const std::string& name = slots[slot].attachment;
    if (name.empty()) {
        return nullptr;
    }
    if (skin) {
        if (const auto* found = skin->Find(slot, name)) {
            return found;
        }
    }
    // The default skin fills in what the current skin lacks; it is not searched a second time when
    // it is the current one.
    if (const auto* fallback = data->DefaultSkin(); fallback && fallback != skin) {
        return fallback->Find(slot, name);
    }
    return nullptr;
}

} // namespace zorvan
