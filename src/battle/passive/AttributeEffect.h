#pragma once

#include "battle/units/ContinuousEffect.h"
#include "battle/units/SkillLogic.h"
#include "data/UnitAttr.h"

#include <optional>

namespace zorvan {

/// A buff or debuff of one unit attribute: it keeps the attribute's modifier equal to exactly value x stack while it
/// is active, so stacking, merging and expiry leave nothing behind. Damage-taken rates are multiplied, every other
/// attribute is added to.
class AttributeEffect final : public StackableEffect {
public:
    AttributeEffect(UnitAttr attrType, FixedPoint attrValue, int maxStack, int stack, bool stackOnUpdate,
                    std::optional<FixedPoint> duration, bool refreshOnUpdate, zorvan::EffectGroup effectGroup,
                    UnitLogic* sourceUnit);

    UnitAttr AttrType() const { return attrType; }
    FixedPoint AttrValue() const { return attrValue; }
    /// With `apply`, the new value takes effect at once.
    void SetAttrValue(FixedPoint value, bool apply);
    std::optional<FixedPoint> AppliedValue() const { return appliedValue; }

    void WriteState(StateWriter& out) const override;

protected:
    void OnStart() override;
    void OnDispose() override;
    std::shared_ptr<Effect> OnClone() override;
    void OnUpdate(const std::shared_ptr<Effect>& other) override;

private:
    void Apply();
    void Cancel();
    void Modify(FixedPoint value, bool apply);

    const UnitAttr attrType;
    FixedPoint attrValue;
    std::optional<FixedPoint> appliedValue;
};

/// A buff or debuff of one attribute of one of the target's skills (its reload speed): value x stack is added to
/// the skill attribute's modifier while active. It ends at once when the skill or its attribute is missing.
class SkillAttributeEffect final : public StackableEffect {
public:
    SkillAttributeEffect(zorvan::SkillEnum skillEnum, SkillAttr attrType, FixedPoint attrValue, int maxStack, int stack,
                         bool stackOnUpdate, std::optional<FixedPoint> duration, bool refreshOnUpdate,
                         zorvan::EffectGroup effectGroup, UnitLogic* sourceUnit);

    zorvan::SkillEnum SkillEnum() const { return skillEnum; }
    SkillAttr AttrType() const { return attrType; }
    FixedPoint AttrValue() const { return attrValue; }
    void SetAttrValue(FixedPoint value, bool apply);

    void WriteState(StateWriter& out) const override;

protected:
    void OnInit() override;
    void OnStart() override;
    void OnDispose() override;
    std::shared_ptr<Effect> OnClone() override;
    void OnUpdate(const std::shared_ptr<Effect>& other) override;

private:
    void Apply();
    void Cancel();
    void Modify(FixedPoint value);

    const zorvan::SkillEnum skillEnum;
    const SkillAttr attrType;
    FixedPoint attrValue;
    SkillStatus::Item* item = nullptr;
    std::optional<FixedPoint> appliedValue;
};

} // namespace zorvan
