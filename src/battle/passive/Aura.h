#pragma once

#include "battle/units/ContinuousEffect.h"
#include "battle/units/UnitSide.h"
#include "core/FixedVector.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zorvan {

/// The effects an aura hands out, by the relation of the receiving unit to the aura's holder; a key may combine
/// relations. Sorted by key.
using AuraEffectDict = std::map<Relation, std::vector<std::shared_ptr<Effect>>>;

/// On every tick, hands copies of the effects it carries to the units around its holder that stand in a matching
/// relation to it. A copy lives one tick and one frame, and each tick renews it.
class Aura final : public TickableEffect {
public:
    static constexpr FixedPoint DefaultAuraTickInterval = FixedPoint::Half;

    Aura(std::optional<FixedVector> auraRange, std::shared_ptr<zorvan::AuraEffectDict> auraEffectDict,
         std::optional<FixedPoint> tickInterval, std::optional<FixedPoint> tickStartDelay, int maxStack, int stack,
         bool stackOnUpdate, std::optional<FixedPoint> duration, bool refreshOnUpdate, zorvan::EffectGroup effectGroup,
         UnitLogic* sourceUnit);

    /// Half extents on x and z around the holder; none reaches the whole battle.
    std::optional<FixedVector> AuraRange;
    const zorvan::AuraEffectDict& AuraEffectDict() const { return *effects; }
    /// Makes the effect last one tick and a frame, renewed without stacking, and adds it under `relation`.
    void AddEffect(Relation relation, const std::shared_ptr<Effect>& effect);

protected:
    std::shared_ptr<Effect> OnClone() override;
    void OnTick() override;

private:
    std::shared_ptr<zorvan::AuraEffectDict> effects;
};

} // namespace zorvan
