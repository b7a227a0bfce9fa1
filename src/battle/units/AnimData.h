#pragma once

#include "battle/units/UnitAnimMotion.h"
#include "core/FixedPoint.h"
#include "engine/scene/Reflection.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {

/// One animation of a ship's body as the battle needs it: its length and the time of its first event, if any.
struct AnimationTiming {
    std::string name;
    FixedPoint duration;
    bool hasEvent = false;
    FixedPoint eventTime;

    static void Reflect(TypeBuilder<AnimationTiming>& type);
};

/// The motion timings of one ship model, read from its skeleton once and kept as data, so that the simulation
/// waits for a shot's release without a view.
class AnimTimings : public CloneableData<AnimTimings> {
public:
    std::vector<AnimationTiming> animations;

    static void Reflect(TypeBuilder<AnimTimings>& type);
};

/// Durations and first-event times by animation name and by motion.
class AnimData {
public:
    AnimData() = default;
    /// Later animations overwrite earlier entries of the same name or motion; `None` and `Special` have no motion
    /// entry.
    explicit AnimData(const std::vector<AnimationTiming>& animations);

    /// The shared instance with no timings.
    static const std::shared_ptr<const AnimData>& Empty();

    bool Has(const std::string* name) const;
    std::optional<FixedPoint> Duration(const std::string* name) const;
    std::optional<FixedPoint> EventTime(const std::string* name) const;
    std::optional<FixedPoint> Duration(UnitAnimMotion motion) const;
    std::optional<FixedPoint> EventTime(UnitAnimMotion motion) const;

    std::map<std::string, FixedPoint> nameDuration;
    std::map<std::string, FixedPoint> nameEventTime;
    std::map<UnitAnimMotion, FixedPoint> motionDuration;
    std::map<UnitAnimMotion, FixedPoint> motionEventTime;
};

} // namespace zorvan
