/*
 * Keeps the effects active on one unit in two maps, one keyed by group and one by id for effects
 * without a group, and reports what happens to them on streams. Apply merges into the effect
 * already holding the key, or stores, initialises and starts the new one. An effect that ends
 * itself comes back through the callback given to Init, while cancelling goes through Find, which
 * also serves the lookups. After Dispose, Apply and Find return null.
 */
#include "battle/units/UnitEffect.h"

#include "battle/units/ContinuousEffect.h"

namespace zorvan {

UnitEffect::~UnitEffect() {
    // The lists own their effects, and an effect may point back at them through its on-dispose action.
    for (auto& [key, effect] : group) {
        effect->Detach();
    }
    for (auto& [key, effect] : single) {
        effect->Detach();
    }
}

// A stream exists only once somebody has observed it; until then Publish sees null and drops the
// event, so a later subscriber does not get it.
UnitEffect::Stream& UnitEffect::Lazy(std::unique_ptr<Stream>& stream) {
    if (!stream) {
        stream = std::make_unique<Stream>();
    }
    return *stream;
}

void UnitEffect::Publish(std::unique_ptr<Stream>& stream, const std::shared_ptr<Effect>& effect) {
    if (stream) {
        stream->OnNext(effect);
    }
}

std::shared_ptr<Effect> UnitEffect::Apply(const std::shared_ptr<Effect>& effect) {
    if (IsDisposed || !effect) {
        return nullptr;
    }
    bool grouped = effect->EffectGroup != zorvan::EffectGroup::None;
    std::shared_ptr<Effect> active;
    if (grouped) {
        if (auto found = group.find(effect->EffectGroup); found != group.end()) {
            active = found->second;
        }
    } else if (auto found = single.find(effect->EffectId); found != single.end()) {
        active = found->second;
    }
    if (active) {
        // Only a ContinuousEffect takes something over from the newcomer. Other kinds stay as they
        // are, yet an update is still published and the active effect returned, so the caller must
        // not assume its own object is in use.
        if (auto continuous = std::dynamic_pointer_cast<ContinuousEffect>(active)) {
            continuous->Update(effect);
        }
        Publish(updateSubject, active);
        return active;
    }
    // Stored before Init, because Init may already end the effect and the callback must then find
    // the entry to remove.
    if (grouped) {
        group.insert_or_assign(effect->EffectGroup, effect);
    } else {
        single.insert_or_assign(effect->EffectId, effect);
    }
    Effect* raw = effect.get();
    // The callback captures a raw pointer, since a shared one would make the effect keep itself
    // alive through its own callback.
    effect->Init(Unit, [this, raw, grouped] {
        if (IsDisposed) {
            return;
        }
        std::shared_ptr<Effect> removed;
        if (grouped) {
            auto found = group.find(raw->EffectGroup);
            // The pointer test protects a successor under the same key: if A was cancelled and B
            // took its place, a late call from A must leave B alone.
            if (found != group.end() && found->second.get() == raw) {
                removed = found->second;
                group.erase(found);
            }
        } else {
            auto found = single.find(raw->EffectId);
            if (found != single.end() && found->second.get() == raw) {
                removed = found->second;
                single.erase(found);
            }
        }
        // An effect that ends before it was started leaves the map without a finish event.
        if (removed && removed->IsStarted) {
            Publish(finishSubject, removed);
        }
    });
    // An effect that ended during Init is neither started nor announced, but the caller still gets
    // it back.
    if (effect->IsDisposed) {
        return effect;
    }
    effect->Start();
    Publish(startSubject, effect);
    return effect;
}

std::shared_ptr<Effect> UnitEffect::Find(const std::shared_ptr<Effect>& key, bool cancel) {
    if (!key || IsDisposed) {
        return nullptr;
    }
    std::shared_ptr<Effect> found;
    if (key->EffectGroup != zorvan::EffectGroup::None) {
        auto entry = group.find(key->EffectGroup);
        if (entry == group.end()) {
            return nullptr;
        }
        found = entry->second;
        if (cancel) {
            group.erase(entry);
        }
    } else {
        auto entry = single.find(key->EffectId);
        if (entry == single.end()) {
            return nullptr;
        }
        found = entry->second;
        if (cancel) {
            single.erase(entry);
        }
    }
    if (cancel) {
        // The entry must be erased by now, or the callback from Apply would publish a finish on
        // top of the cancel. The local pointer keeps the effect alive for the subscribers, who
        // receive it already disposed.
        found->Dispose();
        Publish(cancelSubject, found);
    }
    return found;
}

std::shared_ptr<Effect> UnitEffect::Get(const std::shared_ptr<Effect>& key) const {
    // Find alters the maps only when cancel is true, which is what lets a const method call it
    // through the cast.
    return const_cast<UnitEffect*>(this)->Find(key, false);
}

bool UnitEffect::Has(zorvan::EffectGroup value) const {
    return Get(Effect::Dummy(value)) != nullptr;
}

bool UnitEffect::Has(int id) const {
    return Get(Effect::Dummy(id)) != nullptr;
}

bool UnitEffect::Has(const std::shared_ptr<Effect>& effect) const {
    return Get(effect) != nullptr;
}

std::shared_ptr<Effect> UnitEffect::Cancel(zorvan::EffectGroup value) {
    return Find(Effect::Dummy(value), true);
}

std::shared_ptr<Effect> UnitEffect::Cancel(int id) {
    return Find(Effect::Dummy(id), true);
}

std::shared_ptr<Effect> UnitEffect::Cancel(const std::shared_ptr<Effect>& effect) {
    return Find(effect, true);
}

void UnitEffect::Dispose() {
    if (IsDisposed) {
        return;
    }
    // Set first, so that callbacks from the effects return at once instead of reporting finishes,
    // and no new effect can be applied meanwhile.
    IsDisposed = true;
    std::vector<std::shared_ptr<Effect>> grouped;
    for (const auto& [key, effect] : group) {
        grouped.push_back(effect);
    }
    std::vector<std::shared_ptr<Effect>> ungrouped;
    for (const auto& [key, effect] : single) {
        ungrouped.push_back(effect);
    }
    for (const auto& effect : grouped) {
        effect->Dispose();
    }
    for (const auto& effect : ungrouped) {
        effect->Dispose();
    }
    group.clear();
    single.clear();
    for (auto* stream : {&startSubject, &updateSubject, &finishSubject, &cancelSubject}) {
        if (*stream) {
            (*stream)->OnCompleted();
        }
    }
}

Observable<std::shared_ptr<Effect>> UnitEffect::ObserveStart() {
    return Lazy(startSubject).AsObservable();
}

Observable<std::shared_ptr<Effect>> UnitEffect::ObserveUpdate() {
    return Lazy(updateSubject).AsObservable();
}

Observable<std::shared_ptr<Effect>> UnitEffect::ObserveFinish() {
    return Lazy(finishSubject).AsObservable();
}

Observable<std::shared_ptr<Effect>> UnitEffect::ObserveCancel() {
    return Lazy(cancelSubject).AsObservable();
}

Observable<std::shared_ptr<Effect>> UnitEffect::ObserveStartAndUpdate() {
    return ObserveStart().Merge(ObserveUpdate());
}

Observable<std::shared_ptr<Effect>> UnitEffect::ObserveFinishAndCancel() {
    return ObserveFinish().Merge(ObserveCancel());
}

std::vector<std::shared_ptr<Effect>> UnitEffect::Effects() const {
    std::vector<std::shared_ptr<Effect>> effects;
    for (const auto& [key, effect] : group) {
        effects.push_back(effect);
    }
    for (const auto& [key, effect] : single) {
        effects.push_back(effect);
    }
    return effects;
}

} // namespace zorvan
