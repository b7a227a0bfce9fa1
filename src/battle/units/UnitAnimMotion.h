#pragma once

#include "core/EnumNames.h"
#include "core/FixedPoint.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zorvan {

ZORVAN_ENUM(UnitAnimMotion, int32_t, None = 0, Normal = 1, Attack = 2, Throw = 3, AntiAir = 4, Damage = 5, Wreck = 9,
            Special = -1);

/// The motions a unit shows, with their animation names, priorities and loop flags. A request below the running
/// motion's priority is refused by the view, an equal one replaces it.
class UnitAnimMotionClass {
public:
    /// The priority at which skills play motions, above all but `Wreck`.
    static constexpr int SkillMotionPriority = 7;

    static std::string ToName(UnitAnimMotion motion);
    static int Priority(UnitAnimMotion motion);
    static bool IsLoop(UnitAnimMotion motion);
    /// `None` for an empty name, `Special` for a name that is no motion's. Names are case-sensitive.
    static UnitAnimMotion ToMotion(const std::string& name);
};

ZORVAN_ENUM(UnitAnimSkin, int32_t, Default = 1, Normal = 2, Damage = 3);

class UnitAnimSkinClass {
public:
    /// Empty for a value without a name.
    static std::string ToName(UnitAnimSkin skin);
    /// 0 for a name without a skin.
    static UnitAnimSkin ToSkin(const std::string& name);
};

ZORVAN_ENUM(UnitVFX, int32_t, OpenFire = 0, Hit = 1, Miss = 2);

/// The least time between two of a view's hit or muzzle effects of one kind.
class UnitVFXClass {
public:
    static const std::map<UnitVFX, FixedPoint>& IntervalDict();
    /// Three tenths of a second, as 3 times the fixed-point tenth.
    static constexpr FixedPoint DefaultInterval = FixedPoint(3) * FixedPoint::Tenth;
    static FixedPoint Interval(UnitVFX vfx);
};

/// A unit view's replacement of animation names; `Dict` may be missing.
class MotionOverride {
public:
    MotionOverride() = default;
    explicit MotionOverride(std::map<std::string, std::string> dict)
        : Dict(std::make_shared<std::map<std::string, std::string>>(std::move(dict))) {}

    std::shared_ptr<std::map<std::string, std::string>> Dict;
};

/// The replacement of `name`, or the name itself when there is none.
std::string Get(const MotionOverride* mo, const std::string& name);

} // namespace zorvan
