#pragma once

#include "battle/units/Effect.h"
#include "core/Observable.h"
#include "core/OrderedMap.h"
#include "core/Subject.h"

#include <memory>

namespace zorvan {

/// The effects active on one unit: at most one per group, and one per id among the ungrouped. A re-applied effect
/// merges into the active one instead of starting anew.
class UnitEffect {
public:
    explicit UnitEffect(UnitLogic* unit) : Unit(unit) {}
    ~UnitEffect();
    UnitEffect(const UnitEffect&) = delete;
    UnitEffect& operator=(const UnitEffect&) = delete;

    UnitLogic* const Unit;
    bool IsDisposed = false;

    /// The effect active afterwards for that identity (the given one, or the one it merged into); null once
    /// disposed.
    std::shared_ptr<Effect> Apply(const std::shared_ptr<Effect>& effect);
    /// The active effect equal to `key` (by group, or by id when it has none).
    std::shared_ptr<Effect> Get(const std::shared_ptr<Effect>& key) const;
    bool Has(zorvan::EffectGroup group) const;
    bool Has(int id) const;
    bool Has(const std::shared_ptr<Effect>& effect) const;
    /// Removes and disposes the active effect found, and returns it.
    std::shared_ptr<Effect> Cancel(zorvan::EffectGroup group);
    std::shared_ptr<Effect> Cancel(int id);
    std::shared_ptr<Effect> Cancel(const std::shared_ptr<Effect>& effect);
    void Dispose();

    Observable<std::shared_ptr<Effect>> ObserveStart();
    Observable<std::shared_ptr<Effect>> ObserveUpdate();
    /// A started effect ended by itself (expiry or its own disposal).
    Observable<std::shared_ptr<Effect>> ObserveFinish();
    /// An effect was cancelled through the holder.
    Observable<std::shared_ptr<Effect>> ObserveCancel();
    Observable<std::shared_ptr<Effect>> ObserveStartAndUpdate();
    Observable<std::shared_ptr<Effect>> ObserveFinishAndCancel();

    /// The active effects: grouped ones in arrival order, then the ungrouped.
    std::vector<std::shared_ptr<Effect>> Effects() const;

private:
    using Stream = Subject<std::shared_ptr<Effect>>;

    std::shared_ptr<Effect> Find(const std::shared_ptr<Effect>& key, bool cancel);
    Stream& Lazy(std::unique_ptr<Stream>& stream);
    void Publish(std::unique_ptr<Stream>& stream, const std::shared_ptr<Effect>& effect);

    OrderedMap<zorvan::EffectGroup, std::shared_ptr<Effect>> group;
    OrderedMap<int, std::shared_ptr<Effect>> single;
    std::unique_ptr<Stream> startSubject;
    std::unique_ptr<Stream> updateSubject;
    std::unique_ptr<Stream> finishSubject;
    std::unique_ptr<Stream> cancelSubject;
};

} // namespace zorvan
