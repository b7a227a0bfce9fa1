#pragma once

#include "battle/units/UnitAnimMotion.h"
#include "data/BattleEnums.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>

namespace zorvan {

class Component;
class Object;
class UnitLogic;

/// What the effect views need of a unit's view: its object, its two anchors and its per-target effect gate. The
/// unit views implement it and enter themselves in `UnitVisualLinks` while they show a unit.
class UnitVisualLink {
public:
    virtual ~UnitVisualLink() = default;

    /// The component that is the view; the link reads as gone once it is destroyed.
    virtual Component& ViewComponent() = 0;
    virtual UnitLogic* Logic() const = 0;
    /// Where hits land and damage numbers rise; the view's object when it has no such point.
    virtual Object& DamageAnchor() = 0;
    /// Where the HP bar floats and heal numbers rise.
    virtual Object& HpAnchor() = 0;
    /// Whether an effect of this kind and damage type may show at the view now; with `setInterval` a yes also
    /// closes the gate for the kind's interval.
    virtual bool CanPlayVFX(UnitVFX vfx, DamageType type, bool setInterval) = 0;
};

/// The unit views by unit id, for the views of shots, torpedoes and aircraft that meet a unit.
class UnitVisualLinks {
public:
    static void Add(int unitId, UnitVisualLink& link);
    /// Only when `link` is the one entered for the id.
    static void Remove(int unitId, const UnitVisualLink& link);
    static void Clear();
    /// The live view of the unit, or null.
    static UnitVisualLink* Get(const UnitLogic* unit);
    static UnitVisualLink* Get(int unitId);
};

/// The world position of the unit's damage anchor, or the unit's position at half a unit of height.
glm::vec3 DamagePoint(const UnitLogic& unit);

} // namespace zorvan
