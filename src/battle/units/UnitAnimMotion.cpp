/*
 * Turns motions, skins and effects into the names, priorities, loop flags and intervals a unit
 * view works with, and names back into values. One static table is the source for motions in both
 * directions, so a motion added there is known to every lookup. Unknown input yields a fallback
 * value, never an error.
 */
#include "battle/units/UnitAnimMotion.h"

namespace zorvan {

namespace {

struct MotionRow {
    const char* name;
    int priority;
    bool loop;
};

const std::map<UnitAnimMotion, MotionRow>& MotionTable() {
    static const std::map<UnitAnimMotion, MotionRow> table{
        {UnitAnimMotion::Normal, {"normal", 1, true}},        {UnitAnimMotion::Damage, {"damage", 2, false}},
        {UnitAnimMotion::AntiAir, {"Antiaircraft", 3, true}}, {UnitAnimMotion::Attack, {"attack", 4, false}},
        {UnitAnimMotion::Throw, {"throw", 4, false}},         {UnitAnimMotion::Wreck, {"wreck", 9, true}},
    };
    return table;
}

} // namespace

std::string UnitAnimMotionClass::ToName(UnitAnimMotion motion) {
    auto found = MotionTable().find(motion);
    return found == MotionTable().end() ? std::string() : found->second.name;
}

// None and Special have no row and get 0, which ranks below the 1 of Normal.
int UnitAnimMotionClass::Priority(UnitAnimMotion motion) {
    auto found = MotionTable().find(motion);
    return found == MotionTable().end() ? 0 : found->second.priority;
}

bool UnitAnimMotionClass::IsLoop(UnitAnimMotion motion) {
    auto found = MotionTable().find(motion);
    return found != MotionTable().end() && found->second.loop;
}

UnitAnimMotion UnitAnimMotionClass::ToMotion(const std::string& name) {
    // Built once, on the first call, from the motion table. Names must stay unique there: with two
    // equal names the motion with the higher enum value would overwrite the other.
    static const std::map<std::string, UnitAnimMotion> reverse = [] {
        std::map<std::string, UnitAnimMotion> table;
        for (const auto& [motion, row] : MotionTable()) {
            table[row.name] = motion;
        }
        return table;
    }();
    if (name.empty()) {
        return UnitAnimMotion::None;
    }
    auto found = reverse.find(name);
    return found == reverse.end() ? UnitAnimMotion::Special : found->second;
}

std::string UnitAnimSkinClass::ToName(UnitAnimSkin skin) {
    switch (skin) {
    case UnitAnimSkin::Default:
        return "default";
    case UnitAnimSkin::Normal:
        return "normal";
    case UnitAnimSkin::Damage:
        return "damage";
    }
    return {};
}

UnitAnimSkin UnitAnimSkinClass::ToSkin(const std::string& name) {
    for (UnitAnimSkin skin : {UnitAnimSkin::Default, UnitAnimSkin::Normal, UnitAnimSkin::Damage}) {
        if (ToName(skin) == name) {
            return skin;
        }
    }
    // No declared skin has the value 0, so a caller can tell this result from a match.
    return static_cast<UnitAnimSkin>(0);
}

// Holds no entries, so Interval gives DefaultInterval for each kind.
const std::map<UnitVFX, FixedPoint>& UnitVFXClass::IntervalDict() {
    static const std::map<UnitVFX, FixedPoint> dict;
    return dict;
}

FixedPoint UnitVFXClass::Interval(UnitVFX vfx) {
    auto found = IntervalDict().find(vfx);
    return found == IntervalDict().end() ? DefaultInterval : found->second;
}

// Looks up once only: with a to b and b to c in the dictionary, a becomes b, not c.
std::string Get(const MotionOverride* mo, const std::string& name) {
    if (!mo || !mo->Dict) {
        return name;
    }
    auto found = mo->Dict->find(name);
    return found == mo->Dict->end() ? name : found->second;
}

} // namespace zorvan
