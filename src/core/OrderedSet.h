#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

namespace zorvan {

/// A hash set that iterates in the order its keys were first inserted; erasing keeps the order of the rest, and
/// inserting a present key changes nothing. Lookups are O(1); iterators stay valid until their own key is erased.
/// Named like the standard containers.
template <typename K, typename Hash = std::hash<K>, typename Equal = std::equal_to<K>>
class OrderedSet {
public:
    using key_type = K;
    using value_type = K;
    using size_type = std::size_t;
    using iterator = typename std::list<K>::const_iterator;
    using const_iterator = iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<K> keys) {
        for (const K& key : keys) {
            insert(key);
        }
    }
    OrderedSet(const OrderedSet& other) : keys(other.keys) { Reindex(); }
    OrderedSet(OrderedSet&& other) noexcept = default;
    OrderedSet& operator=(const OrderedSet& other) {
        if (this != &other) {
            keys = other.keys;
            Reindex();
        }
        return *this;
    }
    OrderedSet& operator=(OrderedSet&& other) noexcept = default;

    size_type size() const { return keys.size(); }
    bool empty() const { return keys.empty(); }
    iterator begin() const { return keys.cbegin(); }
    iterator end() const { return keys.cend(); }
    const K& front() const { return keys.front(); }
    const K& back() const { return keys.back(); }

    iterator find(const K& key) const {
        auto found = index.find(key);
        return found == index.end() ? keys.cend() : iterator(found->second);
    }
    bool contains(const K& key) const { return index.contains(key); }
    size_type count(const K& key) const { return index.count(key); }

    /// Appends when absent. The bool tells whether it was appended.
    std::pair<iterator, bool> insert(const K& key) {
        auto found = index.find(key);
        if (found != index.end()) {
            return {found->second, false};
        }
        keys.push_back(key);
        auto added = std::prev(keys.end());
        index.emplace(key, added);
        return {added, true};
    }

    size_type erase(const K& key) {
        auto found = index.find(key);
        if (found == index.end()) {
            return 0;
        }
        keys.erase(found->second);
        index.erase(found);
        return 1;
    }
    iterator erase(iterator position) {
        index.erase(*position);
        return keys.erase(position);
    }

    void clear() {
        index.clear();
        keys.clear();
    }

    /// Equal when both hold the same keys in the same order.
    bool operator==(const OrderedSet& other) const { return keys == other.keys; }

private:
    void Reindex() {
        index.clear();
        index.reserve(keys.size());
        for (auto it = keys.begin(); it != keys.end(); ++it) {
            index.emplace(*it, it);
        }
    }

    std::list<K> keys;
    std::unordered_map<K, typename std::list<K>::iterator, Hash, Equal> index;
};

} // namespace zorvan
