/*
 * Turns a list of animation timings into lookup tables keyed by name and, for recognised motions,
 * by motion as well. The constructor fills them once, and the lookups answer with an empty
 * optional for what isn't there, so callers can tell a missing time from a time of zero.
 */
#include "battle/units/AnimData.h"

#include "battle/units/FixedPointField.h"

namespace zorvan {

void AnimationTiming::Reflect(TypeBuilder<AnimationTiming>& type) {
    type.Field("name", &AnimationTiming::name)
        .Field("duration", &AnimationTiming::duration)
        .Field("hasEvent", &AnimationTiming::hasEvent)
        .Field("eventTime", &AnimationTiming::eventTime);
}

void AnimTimings::Reflect(TypeBuilder<AnimTimings>& type) {
    type.Field("animations", &AnimTimings::animations);
}

AnimData::AnimData(const std::vector<AnimationTiming>& animations) {
    for (const AnimationTiming& animation : animations) {
        UnitAnimMotion motion = UnitAnimMotionClass::ToMotion(animation.name);
        // None and Special don't identify a single motion, so different names could overwrite each
        // other in one slot; such animations are found by name only.
        bool isMotion = motion != UnitAnimMotion::None && motion != UnitAnimMotion::Special;
        nameDuration[animation.name] = animation.duration;
        if (isMotion) {
            motionDuration[motion] = animation.duration;
        }
        // An animation without an event has a duration but no event time. If a name occurs twice,
        // the later duration wins, while an earlier event time stays unless the later entry has
        // one too.
        if (!animation.hasEvent) {
            continue;
        }
        nameEventTime[animation.name] = animation.eventTime;
        if (isMotion) {
            motionEventTime[motion] = animation.eventTime;
        }
    }
}

const std::shared_ptr<const AnimData>& AnimData::Empty() {
    static const std::shared_ptr<const AnimData> empty = std::make_shared<AnimData>();
    return empty;
}

namespace {

template <typename K>
std::optional<FixedPoint> Lookup(const std::map<K, FixedPoint>& table, const K& key) {
    auto found = table.find(key);
    if (found == table.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace

// A null name counts as unknown, here and in the lookups by name below.
bool AnimData::Has(const std::string* name) const {
    return name && nameDuration.contains(*name);
}

std::optional<FixedPoint> AnimData::Duration(const std::string* name) const {
    return name ? Lookup(nameDuration, *name) : std::nullopt;
}

std::optional<FixedPoint> AnimData::EventTime(const std::string* name) const {
    return name ? Lookup(nameEventTime, *name) : std::nullopt;
}

std::optional<FixedPoint> AnimData::Duration(UnitAnimMotion motion) const {
    return Lookup(motionDuration, motion);
}

std::optional<FixedPoint> AnimData::EventTime(UnitAnimMotion motion) const {
    return Lookup(motionEventTime, motion);
}

} // namespace zorvan
