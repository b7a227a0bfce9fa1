/*
 * Keeps a timed, stackable change on one attribute modifier, either of a unit or of one of its
 * skills, and takes that same change back when the effect ends. In both classes OnStart and
 * OnUpdate lead to Apply, which removes the old amount through Cancel and puts the new one on
 * through Modify; OnDispose ends in Cancel as well. The amount now on the modifier is remembered
 * in appliedValue, and an empty appliedValue means that nothing is applied. The unit version looks
 * its attribute item up on each change, while the skill version finds it once in OnInit and keeps
 * the pointer.
 */
#include "battle/passive/AttributeEffect.h"

#include "battle/units/BattleState.h"
#include "battle/units/UnitLogic.h"
#include "data/model/UnitAttrClass.h"

namespace zorvan {

namespace {

// The sign is judged by the attribute's direction: -0.2 is Helpful where smaller is better and
// Harmful elsewhere. Zero is Neutral either way.
zorvan::EffectType TypeOf(FixedPoint value, bool smallerIsBetter) {
    if (value == FixedPoint::Zero) {
        return zorvan::EffectType::Neutral;
    }
    bool good = smallerIsBetter ? value < FixedPoint::Zero : value > FixedPoint::Zero;
    return good ? zorvan::EffectType::Helpful : zorvan::EffectType::Harmful;
}

/// One thousandth: the smallest factor a multiplied attribute takes, so that the change can still be undone.
constexpr FixedPoint MinFactor = FixedPoint(1) / FixedPoint(1000);

} // namespace

AttributeEffect::AttributeEffect(UnitAttr attrType, FixedPoint attrValue, int maxStack, int stack, bool stackOnUpdate,
                                 std::optional<FixedPoint> duration, bool refreshOnUpdate,
                                 zorvan::EffectGroup effectGroup, UnitLogic* sourceUnit)
    : StackableEffect(maxStack, stack, stackOnUpdate, duration, refreshOnUpdate, effectGroup, sourceUnit),
      attrType(attrType), attrValue(attrValue) {
    EffectType = TypeOf(attrValue, UnitAttrClass::SmallerIsBetter(attrType));
}

void AttributeEffect::SetAttrValue(FixedPoint value, bool apply) {
    attrValue = value;
    if (apply) {
        Apply();
    }
}

void AttributeEffect::Apply() {
    FixedPoint wanted = attrValue * FixedPoint(Stack());
    // An unchanged amount leaves the modifier alone, so a plain renewal does not divide and
    // multiply it again.
    if (appliedValue && *appliedValue == wanted) {
        return;
    }
    // The old amount has to come off first. Going from 0.1 to 0.2 on a multiplied attribute
    // divides by 1.1 and then multiplies by 1.2; without the division the factors would pile up to
    // 1.32.
    Cancel();
    // Recorded before Modify runs, because Modify clears the record again when the attribute item
    // is gone.
    appliedValue = wanted;
    Modify(wanted, true);
}

void AttributeEffect::Cancel() {
    if (!appliedValue) {
        return;
    }
    FixedPoint value = *appliedValue;
    // Cleared before Modify, so that a Cancel reached through the Dispose in there finds nothing
    // left to undo.
    appliedValue.reset();
    Modify(value, false);
}

void AttributeEffect::Modify(FixedPoint value, bool apply) {
    UnitStatus::Item* item = TargetUnit && TargetUnit->Status ? TargetUnit->Status->Get(attrType) : nullptr;
    if (!item || item->IsDisposed()) {
        appliedValue.reset();
        Dispose();
        return;
    }
    if (UnitAttrClass::IsMultipliable(attrType)) {
        // Applying and undoing derive the same clamped factor from the same value. A value of -1.5
        // would give -0.5 and is raised to 0.001, so the division on the way back cannot meet
        // zero.
        FixedPoint factor = FixedPoint::Max(FixedPoint::One + value, MinFactor);
        item->SetModifier(apply ? item->GetModifier() * factor : item->GetModifier() / factor);
    } else {
        item->SetModifier(apply ? item->GetModifier() + value : item->GetModifier() - value);
    }
}

void AttributeEffect::OnStart() {
    Refresh(Duration, false);
    if (!IsDisposed) {
        Apply();
    }
}

// The base class goes first, so that Apply multiplies by the stack count it leaves behind. The
// value of the incoming effect replaces the held one.
void AttributeEffect::OnUpdate(const std::shared_ptr<Effect>& other) {
    StackableEffect::OnUpdate(other);
    if (auto same = std::dynamic_pointer_cast<AttributeEffect>(other)) {
        attrValue = same->attrValue;
    }
    Apply();
}

void AttributeEffect::OnDispose() {
    Cancel();
    ResetTimer();
}

// The copy starts with the current stack count but without an applied amount, so it owes the
// modifier nothing.
std::shared_ptr<Effect> AttributeEffect::OnClone() {
    return std::make_shared<AttributeEffect>(attrType, attrValue, MaxStack, Stack(), StackOnUpdate, Duration,
                                             RefreshOnUpdate, EffectGroup, SourceUnit);
}

void AttributeEffect::WriteState(StateWriter& out) const {
    out.Int("attr", static_cast<int64_t>(attrType));
    out.Fixed("value", attrValue);
    // MinValue stands for "nothing applied", which keeps that state apart from an applied amount
    // of zero.
    out.Fixed("applied", appliedValue.value_or(FixedPoint::MinValue));
}

SkillAttributeEffect::SkillAttributeEffect(zorvan::SkillEnum skillEnum, SkillAttr attrType, FixedPoint attrValue,
                                           int maxStack, int stack, bool stackOnUpdate,
                                           std::optional<FixedPoint> duration, bool refreshOnUpdate,
                                           zorvan::EffectGroup effectGroup, UnitLogic* sourceUnit)
    : StackableEffect(maxStack, stack, stackOnUpdate, duration, refreshOnUpdate, effectGroup, sourceUnit),
      skillEnum(skillEnum), attrType(attrType), attrValue(attrValue) {
    EffectType = TypeOf(attrValue, SkillAttrClass::SmallerIsBetter(attrType));
}

void SkillAttributeEffect::SetAttrValue(FixedPoint value, bool apply) {
    attrValue = value;
    if (apply) {
        Apply();
    }
}

// Each link from target to skill to attribute item may be missing, and any gap disposes the
// effect. The item found here is reused later, which is why Modify checks again whether it has
// been disposed.
void SkillAttributeEffect::OnInit() {
    SkillLogic* skill = TargetUnit ? SkillEnumClass::GetSkill(*TargetUnit, skillEnum) : nullptr;
    if (skill && !skill->IsDisposed && skill->Status) {
        SkillStatus::Item* found = skill->Status->Get(attrType);
        if (found && !found->IsDisposed()) {
            item = found;
            return;
        }
    }
    Dispose();
}

void SkillAttributeEffect::Apply() {
    FixedPoint wanted = attrValue * FixedPoint(Stack());
    if (appliedValue && *appliedValue == wanted) {
        return;
    }
    Cancel();
    appliedValue = wanted;
    Modify(wanted);
}

void SkillAttributeEffect::Cancel() {
    if (!appliedValue) {
        return;
    }
    FixedPoint value = *appliedValue;
    appliedValue.reset();
    // Skill attributes are added to in all cases, so adding the negated amount is enough to undo
    // it.
    Modify(-value);
}

void SkillAttributeEffect::Modify(FixedPoint value) {
    if (!item || item->IsDisposed()) {
        appliedValue.reset();
        Dispose();
        return;
    }
    item->SetModifier(item->GetModifier() + value);
}

void SkillAttributeEffect::OnStart() {
    Refresh(Duration, false);
    if (!IsDisposed) {
        Apply();
    }
}

void SkillAttributeEffect::OnUpdate(const std::shared_ptr<Effect>& other) {
    StackableEffect::OnUpdate(other);
    Apply();
}

void SkillAttributeEffect::OnDispose() {
    Cancel();
    ResetTimer();
}

std::shared_ptr<Effect> SkillAttributeEffect::OnClone() {
    return std::make_shared<SkillAttributeEffect>(skillEnum, attrType, attrValue, MaxStack, Stack(), StackOnUpdate,
                                                  Duration, RefreshOnUpdate, EffectGroup, SourceUnit);
}

void SkillAttributeEffect::WriteState(StateWriter& out) const {
    out.Int("skill", static_cast<int64_t>(skillEnum));
    out.Fixed("value", attrValue);
    out.Fixed("applied", appliedValue.value_or(FixedPoint::MinValue));
}

} // namespace zorvan
