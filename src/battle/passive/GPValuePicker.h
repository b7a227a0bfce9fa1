#pragma once

#include "battle/passive/GPEnums.h"
#include "battle/passive/GPParam.h"
#include "core/FixedPoint.h"
#include "data/UnitAttr.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// A number an action reads from a unit or from its event: a unit's hit points or attribute, or the damage of the
/// event.
struct GPValuePicker {
    SourceType Source = SourceType::Self;
    AttrType Attr = AttrType::MaxHp;
    zorvan::ValueType Value = zorvan::ValueType::Final;

    /// 0 for a missing unit, a unit without attributes, or a source outside the table.
    FixedPoint GetValue(UnitLogic* self, UnitLogic* target, const GPParam& param) const;
    Requirement Require() const;

    static void Reflect(TypeBuilder<GPValuePicker>& type);
};

class GPValuePickerHelper {
public:
    static Requirement Require(SourceType source);
    static bool IsUnit(SourceType source);
    /// False for `MaxHp` and `Hp`, which are no attribute items.
    static bool IsAttrItem(AttrType attr) { return attr != AttrType::MaxHp && attr != AttrType::Hp; }
    static UnitAttr AsAttr(AttrType attr) { return static_cast<UnitAttr>(attr); }
};

} // namespace zorvan
