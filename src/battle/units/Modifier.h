#pragma once

#include "core/FixedPoint.h"
#include "core/OrderedMap.h"
#include "core/ReactiveProperty.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zorvan {

/// A table of attributes over the key type `T`, each with an origin (the base value), a modifier (what effects add
/// or multiply) and a final value, kept current and observable. Whether a key adds or multiplies is a property of
/// the key: the owner of the key type names its percentage keys once, before the first table is built.
template <typename T>
class Modifier {
public:
    /// One attribute. Percentage keys: final = origin + modifier, neutral modifier 0. Other keys: final = origin x
    /// modifier, neutral modifier 1.
    class Item {
    public:
        Item(T key, FixedPoint value)
            : key(key), isPercentage(Modifier::IsPercentage(key)), origin(value), modifier(Neutral()),
              final(Combine(value, Neutral())) {}
        Item(const Item&) = delete;
        Item& operator=(const Item&) = delete;

        bool IsDisposed() const { return disposed; }
        T Key() const { return key; }
        bool IsPercentage() const { return isPercentage; }

        FixedPoint Origin() const { return origin.Value(); }
        void SetOrigin(FixedPoint value) {
            origin.Set(value);
            Update();
        }
        FixedPoint GetModifier() const { return modifier.Value(); }
        void SetModifier(FixedPoint value) {
            modifier.Set(value);
            Update();
        }
        FixedPoint Final() const { return final.Value(); }

        Observable<FixedPoint> ObserveOrigin() const { return origin.AsObservable(); }
        Observable<FixedPoint> ObserveModifier() const { return modifier.AsObservable(); }
        Observable<FixedPoint> ObserveFinal() const { return final.AsObservable(); }

        void ResetModifier() { SetModifier(Neutral()); }
        void SetFinalToOrigin(FixedPoint value) {
            if (auto solved = Solve(value, GetModifier())) {
                SetOrigin(*solved);
            }
        }
        void SetFinalDeltaToOrigin(FixedPoint delta) { SetFinalToOrigin(Final() + delta); }
        void SetFinalToModifier(FixedPoint value) {
            if (auto solved = Solve(value, Origin())) {
                SetModifier(*solved);
            }
        }
        void SetFinalDeltaToModifier(FixedPoint delta) { SetFinalToModifier(Final() + delta); }

        /// Completes the three streams; later calls do nothing.
        void Dispose() {
            if (disposed) {
                return;
            }
            disposed = true;
            origin.Dispose();
            modifier.Dispose();
            final.Dispose();
        }

    private:
        FixedPoint Neutral() const { return isPercentage ? FixedPoint::Zero : FixedPoint::One; }
        FixedPoint Combine(FixedPoint a, FixedPoint b) const { return isPercentage ? a + b : a * b; }
        /// The other operand that makes `wanted`; none where a factor of 0 leaves nothing to solve.
        std::optional<FixedPoint> Solve(FixedPoint wanted, FixedPoint other) const {
            if (isPercentage) {
                return wanted - other;
            }
            if (other == FixedPoint::Zero) {
                return std::nullopt;
            }
            return wanted / other;
        }
        void Update() { final.Set(Combine(origin.Value(), modifier.Value())); }

        T key;
        bool isPercentage;
        ReactiveProperty<FixedPoint> origin;
        ReactiveProperty<FixedPoint> modifier;
        ReactiveProperty<FixedPoint> final;
        bool disposed = false;
    };
    using IItem = Item;

    Modifier() = default;
    virtual ~Modifier() = default;
    Modifier(const Modifier&) = delete;
    Modifier& operator=(const Modifier&) = delete;

    /// Names the percentage keys of `T`; the owner of the key type calls it before building any table.
    static void SetPercentage(const std::map<T, bool>* table) { percentage = table; }
    static bool IsPercentage(T key) {
        if (!percentage) {
            return false;
        }
        auto found = percentage->find(key);
        return found != percentage->end() && found->second;
    }

    /// Throws `std::invalid_argument` for a key that is already registered.
    Item& Register(T key, FixedPoint initialValue) { return Register(std::make_shared<Item>(key, initialValue)); }
    Item& Register(std::shared_ptr<Item> item) {
        T key = item->Key();
        if (dict.contains(key)) {
            throw std::invalid_argument("An item with the same key has already been added.");
        }
        return *dict.try_emplace(key, std::move(item)).first->second;
    }
    bool IsRegistered(T key) const { return dict.contains(key); }
    /// The item of `key`, or null.
    Item* Get(T key) const {
        auto found = dict.find(key);
        return found == dict.end() ? nullptr : found->second.get();
    }
    /// The final values of the registered keys among `keys`.
    std::map<T, FixedPoint> Snapshot(const std::vector<T>& keys) const {
        std::map<T, FixedPoint> values;
        for (T key : keys) {
            if (Item* item = Get(key)) {
                values[key] = item->Final();
            }
        }
        return values;
    }
    /// The items in registration order.
    const OrderedMap<T, std::shared_ptr<Item>>& Items() const { return dict; }

    virtual void Dispose() {
        for (auto& [key, item] : dict) {
            item->Dispose();
        }
    }

private:
    static inline const std::map<T, bool>* percentage = nullptr;
    OrderedMap<T, std::shared_ptr<Item>> dict;
};

/// A read-only view of two maps as one: lookups try the first, then the second; enumeration gives the first's
/// entries, then the second's. Changes of either show at once.
template <typename K, typename V>
class MergedDict {
public:
    using Map = std::map<K, V>;

    MergedDict(const Map& first, const Map& second) : first(&first), second(&second) {}

    /// Throws `std::out_of_range` for a key in neither.
    const V& operator[](const K& key) const {
        auto found = first->find(key);
        return found != first->end() ? found->second : second->at(key);
    }
    bool TryGetValue(const K& key, V& value) const {
        if (auto found = first->find(key); found != first->end()) {
            value = found->second;
            return true;
        }
        if (auto found = second->find(key); found != second->end()) {
            value = found->second;
            return true;
        }
        return false;
    }
    bool ContainsKey(const K& key) const { return first->contains(key) || second->contains(key); }
    size_t Count() const { return first->size() + second->size(); }

    /// Calls `visit(key, value)` for every entry, the first map's first.
    template <typename F>
    void ForEach(F visit) const {
        for (const auto& [key, value] : *first) {
            visit(key, value);
        }
        for (const auto& [key, value] : *second) {
            visit(key, value);
        }
    }
    std::vector<K> Keys() const {
        std::vector<K> keys;
        ForEach([&](const K& key, const V&) { keys.push_back(key); });
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        ForEach([&](const K&, const V& value) { values.push_back(value); });
        return values;
    }

private:
    const Map* first;
    const Map* second;
};

} // namespace zorvan
