#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace zorvan {

/// A hash map that iterates in the order its keys were first inserted. Assigning to a present key keeps its place;
/// erasing keeps the order of the rest. Lookups are O(1); iterators and references stay valid until their own entry
/// is erased, so entries may be erased while iterating (`it = map.erase(it)`). Named like the standard containers so
/// that it fits range-for and the standard algorithms.
template <typename K, typename V, typename Hash = std::hash<K>, typename Equal = std::equal_to<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> values) {
        for (const value_type& value : values) {
            insert(value);
        }
    }
    OrderedMap(const OrderedMap& other) : entries(other.entries) { Reindex(); }
    OrderedMap(OrderedMap&& other) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) {
        // Entries hold const keys, which a list cannot assign one by one: build a copy and take it over whole.
        if (this != &other) {
            OrderedMap copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    OrderedMap& operator=(OrderedMap&& other) noexcept = default;

    size_type size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    const_iterator cbegin() const { return entries.cbegin(); }
    const_iterator cend() const { return entries.cend(); }
    value_type& front() { return entries.front(); }
    value_type& back() { return entries.back(); }
    const value_type& front() const { return entries.front(); }
    const value_type& back() const { return entries.back(); }

    iterator find(const K& key) {
        auto found = index.find(key);
        return found == index.end() ? entries.end() : found->second;
    }
    const_iterator find(const K& key) const {
        auto found = index.find(key);
        return found == index.end() ? entries.cend() : const_iterator(found->second);
    }
    bool contains(const K& key) const { return index.contains(key); }
    size_type count(const K& key) const { return index.count(key); }

    V& at(const K& key) {
        auto found = index.find(key);
        if (found == index.end()) {
            throw std::out_of_range("OrderedMap: no such key");
        }
        return found->second->second;
    }
    const V& at(const K& key) const { return const_cast<OrderedMap&>(*this).at(key); }

    /// The value of `key`, appended default-constructed when absent.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    /// Appends when absent; a present key keeps its value. The bool tells whether it was appended.
    template <typename... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        auto found = index.find(key);
        if (found != index.end()) {
            return {found->second, false};
        }
        entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                             std::forward_as_tuple(std::forward<Args>(args)...));
        iterator added = std::prev(entries.end());
        index.emplace(key, added);
        return {added, true};
    }
    template <typename... Args>
    std::pair<iterator, bool> emplace(const K& key, Args&&... args) {
        return try_emplace(key, std::forward<Args>(args)...);
    }
    std::pair<iterator, bool> insert(const value_type& value) { return try_emplace(value.first, value.second); }

    /// Sets the value; a new key goes to the end, a present one stays where it is.
    template <typename T>
    std::pair<iterator, bool> insert_or_assign(const K& key, T&& value) {
        auto result = try_emplace(key, std::forward<T>(value));
        if (!result.second) {
            result.first->second = std::forward<T>(value);
        }
        return result;
    }

    size_type erase(const K& key) {
        auto found = index.find(key);
        if (found == index.end()) {
            return 0;
        }
        entries.erase(found->second);
        index.erase(found);
        return 1;
    }
    iterator erase(const_iterator position) {
        index.erase(position->first);
        return entries.erase(position);
    }

    void clear() {
        index.clear();
        entries.clear();
    }

    /// Equal when both hold the same pairs in the same order.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    void Reindex() {
        index.clear();
        index.reserve(entries.size());
        for (iterator it = entries.begin(); it != entries.end(); ++it) {
            index.emplace(it->first, it);
        }
    }

    std::list<value_type> entries;
    std::unordered_map<K, iterator, Hash, Equal> index;
};

} // namespace zorvan
