/*
 * Turns a configured source, attribute and value kind into one number. `GetValue` first resolves
 * the source to a unit, then reads that unit's status; the event's damage skips the unit step.
 * Whatever is absent on the way yields 0 rather than an error, so a caller cannot tell a missing
 * unit from a real 0. `Require` states which event data the source depends on, which lets
 * authoring checks catch that case beforehand.
 */
#include "battle/passive/GPValuePicker.h"

#include "battle/units/AttackInfo.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/UnitLogic.h"

namespace zorvan {

FixedPoint GPValuePicker::GetValue(UnitLogic* self, UnitLogic* target, const GPParam& param) const {
    UnitLogic* unit = nullptr;
    switch (Source) {
    case SourceType::Self:
        unit = self;
        break;
    case SourceType::Target:
        // This is the target passed by the caller, not `param.Target`.
        unit = target;
        break;
    case SourceType::AttackInfoSource:
        // An event without the record leaves the unit null, which ends in the 0 below.
        unit = param.AttackInfo ? param.AttackInfo->Source : nullptr;
        break;
    case SourceType::AttackInfoTarget:
        unit = param.AttackInfo ? param.AttackInfo->Target : nullptr;
        break;
    case SourceType::DamageInfoSource:
        unit = param.DamageInfo ? param.DamageInfo->Source() : nullptr;
        break;
    case SourceType::DamageInfoTarget:
        unit = param.DamageInfo ? param.DamageInfo->Target() : nullptr;
        break;
    case SourceType::DamageInfoDamage:
        // Returns at once, so `Attr` and `Value` play no part for this source.
        return param.DamageInfo ? FixedPoint(param.DamageInfo->Damage) : FixedPoint::Zero;
    default:
        return FixedPoint::Zero;
    }
    if (!unit || !unit->Status) {
        return FixedPoint::Zero;
    }
    const UnitStatus& status = *unit->Status;
    // Hit points are no attribute items, so they must be handled before the lookup by `AsAttr`.
    if (Attr == AttrType::Hp) {
        return status.Hp.Value();
    }
    if (Attr == AttrType::MaxHp) {
        return status.MaxHp.Value();
    }
    // For example `GunPower` looks up item 21, and `Value` then picks its final or its original
    // number.
    const UnitStatus::Item* item = status.Get(GPValuePickerHelper::AsAttr(Attr));
    if (!item) {
        return FixedPoint::Zero;
    }
    switch (Value) {
    case zorvan::ValueType::Final:
        return item->Final();
    case zorvan::ValueType::Origin:
        return item->Origin();
    }
    return FixedPoint::Zero;
}

Requirement GPValuePicker::Require() const {
    return GPValuePickerHelper::Require(Source);
}

void GPValuePicker::Reflect(TypeBuilder<GPValuePicker>& type) {
    type.Field("Source", &GPValuePicker::Source)
        .Field("Attr", &GPValuePicker::Attr)
        .Field("Value", &GPValuePicker::Value);
}

Requirement GPValuePickerHelper::Require(SourceType source) {
    switch (source) {
    case SourceType::Target:
        return Requirement::Target;
    case SourceType::AttackInfoSource:
    case SourceType::AttackInfoTarget:
        return Requirement::AttackInfo;
    case SourceType::DamageInfoSource:
    case SourceType::DamageInfoTarget:
    case SourceType::DamageInfoDamage:
        return Requirement::DamageInfo;
    // `Self` lands here: the caller provides that unit, so the event need not supply anything.
    default:
        return Requirement::None;
    }
}

bool GPValuePickerHelper::IsUnit(SourceType source) {
    // Has to list the same sources that `GetValue` resolves to a unit; `DamageInfoDamage` is
    // therefore false.
    switch (source) {
    case SourceType::Self:
    case SourceType::Target:
    case SourceType::AttackInfoSource:
    case SourceType::AttackInfoTarget:
    case SourceType::DamageInfoSource:
    case SourceType::DamageInfoTarget:
        return true;
    default:
        return false;
    }
}

} // namespace zorvan
