#pragma once

#include "battle/units/BattleTypes.h"
#include "core/EnumNames.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace zorvan {

class StateWriter;

ZORVAN_ENUM(EffectType, int32_t, Neutral = 0, Helpful = 1, Harmful = 2);
/// The exclusive families: a unit holds at most one active effect of each group but `None`.
ZORVAN_ENUM(EffectGroup, int32_t, None = 0, Flooding = 1, Burning = 2);

/// An effect that counts stacks.
class IStack {
public:
    virtual ~IStack() = default;
    virtual int Stack() const = 0;
};

/// A time-bound change that a source unit puts on a target unit. It is created, initialised on its target, started,
/// and disposed once; an effect that merged into an active one is never initialised.
class Effect : public std::enable_shared_from_this<Effect> {
public:
    virtual ~Effect() = default;
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    /// The last identity handed out; never reset.
    static int EffectIdCounter;

    int EffectId;
    const zorvan::EffectGroup EffectGroup;
    zorvan::EffectType EffectType = zorvan::EffectType::Neutral;
    bool IsInitialized = false;
    bool IsStarted = false;
    bool IsDisposed = false;
    UnitLogic* SourceUnit = nullptr;
    UnitLogic* TargetUnit = nullptr;

    /// Binds the effect to its target; throws `InvalidOperationError` when it already is.
    void Init(UnitLogic* targetUnit, std::function<void()> onDispose);
    /// Throws `InvalidOperationError` unless initialised and not yet started.
    void Start();
    void Dispose();
    /// A new, uninitialised copy. Copies of an ungrouped effect keep its identity and use up none.
    std::shared_ptr<Effect> Clone();

    /// What the effect holds beyond the base's fields, for the battle's state walk.
    virtual void WriteState(StateWriter& out) const {}

    /// Forgets the holder's on-dispose action; for a holder that goes away before its effects.
    void Detach() { onDisposeAction = nullptr; }

    /// Search keys: an effect of this group, or of this id and no group.
    static std::shared_ptr<Effect> Dummy(zorvan::EffectGroup group);
    static std::shared_ptr<Effect> Dummy(int id);

protected:
    Effect(zorvan::EffectGroup effectGroup, UnitLogic* sourceUnit);
    Effect(int id, zorvan::EffectGroup group);

    virtual void OnInit() {}
    virtual void OnStart() {}
    virtual void OnDispose() {}
    virtual std::shared_ptr<Effect> OnClone() = 0;

private:
    std::function<void()> onDisposeAction;
};

/// A search key only.
class DummyEffect final : public Effect {
public:
    DummyEffect(int id, zorvan::EffectGroup group) : Effect(id, group) {}

    static const std::shared_ptr<Effect>& Burning();
    static const std::shared_ptr<Effect>& Flooding();

protected:
    std::shared_ptr<Effect> OnClone() override { throw NotSupportedError("Cannot clone DummyEffect"); }
};

} // namespace zorvan
