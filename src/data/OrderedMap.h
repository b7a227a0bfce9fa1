#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zorvan {

/// A map that walks its entries in the order their keys were first added. Replacing a value keeps the entry's
/// place; erasing costs a pass over the entries.
template <typename K, typename V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    V* Find(const K& key) {
        auto found = index.find(key);
        return found == index.end() ? nullptr : &entries[found->second].second;
    }
    const V* Find(const K& key) const {
        auto found = index.find(key);
        return found == index.end() ? nullptr : &entries[found->second].second;
    }
    bool Contains(const K& key) const { return index.contains(key); }

    /// Adds the entry at the end, or replaces the value of a key already present.
    V& Set(const K& key, V value) {
        if (V* held = Find(key)) {
            *held = std::move(value);
            return *held;
        }
        index.emplace(key, entries.size());
        return entries.emplace_back(key, std::move(value)).second;
    }

    /// Adds the entry unless the key is present; true when it was added.
    bool Add(const K& key, V value) {
        if (Contains(key)) {
            return false;
        }
        Set(key, std::move(value));
        return true;
    }

    bool Erase(const K& key) {
        auto found = index.find(key);
        if (found == index.end()) {
            return false;
        }
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(found->second));
        index.clear();
        for (size_t i = 0; i < entries.size(); ++i) {
            index.emplace(entries[i].first, i);
        }
        return true;
    }

    void Clear() {
        entries.clear();
        index.clear();
    }

    size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
    std::unordered_map<K, size_t> index;
};

} // namespace zorvan
