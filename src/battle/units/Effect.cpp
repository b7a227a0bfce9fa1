/*
 * Runs the life cycle shared by effects: `Init` binds the target, `Start` begins the work and
 * `Dispose` ends it, each calling a hook that subclasses fill in. Flags enforce the order, so a
 * repeated `Init` or an early `Start` throws, while a repeated `Dispose` does nothing. Identities
 * come from one static counter, which `Clone` may wind back.
 */
#include "battle/units/Effect.h"

#include "core/InvalidOperationError.h"

namespace zorvan {

int Effect::EffectIdCounter = 0;

Effect::Effect(zorvan::EffectGroup effectGroup, UnitLogic* sourceUnit)
    : EffectId(++EffectIdCounter), EffectGroup(effectGroup), SourceUnit(sourceUnit) {}

Effect::Effect(int id, zorvan::EffectGroup group) : EffectId(id), EffectGroup(group) {}

void Effect::Init(UnitLogic* targetUnit, std::function<void()> onDispose) {
    if (IsInitialized) {
        throw InvalidOperationError("");
    }
    IsInitialized = true;
    TargetUnit = targetUnit;
    onDisposeAction = std::move(onDispose);
    OnInit();
}

void Effect::Start() {
    if (!IsInitialized || IsStarted) {
        throw InvalidOperationError("");
    }
    IsStarted = true;
    OnStart();
}

void Effect::Dispose() {
    if (IsDisposed) {
        return;
    }
    // The holder may drop its last reference to this effect from the action below.
    auto keep = weak_from_this().lock();
    // Set before the hook and the action run, so a nested `Dispose` from either returns at once.
    IsDisposed = true;
    OnDispose();
    std::function<void()> action = std::move(onDisposeAction);
    onDisposeAction = nullptr;
    if (action) {
        action();
    }
}

// Building the copy draws a fresh identity, which an ungrouped effect gives back: with id 7 and
// the counter at 12, the copy is built as 13, renamed 7, and the counter returns to 12.
std::shared_ptr<Effect> Effect::Clone() {
    int counter = EffectIdCounter;
    std::shared_ptr<Effect> copy = OnClone();
    if (copy->EffectGroup == zorvan::EffectGroup::None) {
        copy->EffectId = EffectId;
        EffectIdCounter = counter;
    }
    return copy;
}

std::shared_ptr<Effect> Effect::Dummy(zorvan::EffectGroup group) {
    return std::make_shared<DummyEffect>(0, group);
}

std::shared_ptr<Effect> Effect::Dummy(int id) {
    return std::make_shared<DummyEffect>(id, zorvan::EffectGroup::None);
}

const std::shared_ptr<Effect>& DummyEffect::Burning() {
    static const std::shared_ptr<Effect> key = std::make_shared<DummyEffect>(0, zorvan::EffectGroup::Burning);
    return key;
}

const std::shared_ptr<Effect>& DummyEffect::Flooding() {
    static const std::shared_ptr<Effect> key = std::make_shared<DummyEffect>(0, zorvan::EffectGroup::Flooding);
    return key;
}

} // namespace zorvan
