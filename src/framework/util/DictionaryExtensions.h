#pragma once

#include <functional>
#include <map>
#include <span>
#include <unordered_map>
#include <vector>

namespace zorvan::GlobalExtensionMethods {

/// The value under `key`, else `defaultValue`; nothing is stored. Works on any map type.
template <typename Map, typename Key, typename Value>
typename Map::mapped_type GetOrDefault(const Map& dictionary, const Key& key, const Value& defaultValue) {
    auto found = dictionary.find(key);
    return found == dictionary.end() ? typename Map::mapped_type(defaultValue) : found->second;
}

/// The value under `key`, else what `defaultFactory(key)` makes; nothing is stored.
template <typename Map, typename Key, typename Factory>
    requires std::invocable<Factory, const Key&>
typename Map::mapped_type GetOrDefaultBy(const Map& dictionary, const Key& key, Factory defaultFactory) {
    auto found = dictionary.find(key);
    return found == dictionary.end() ? typename Map::mapped_type(defaultFactory(key)) : found->second;
}

/// The value under `key`; else `defaultValue`, stored under it.
template <typename Map, typename Key, typename Value>
typename Map::mapped_type& GetOrAdd(Map& dictionary, const Key& key, const Value& defaultValue) {
    auto found = dictionary.find(key);
    if (found != dictionary.end()) {
        return found->second;
    }
    return dictionary.emplace(key, defaultValue).first->second;
}

/// The value under `key`; else what `defaultFactory(key)` makes, stored under it. The factory runs only on a miss.
template <typename Map, typename Key, typename Factory>
    requires std::invocable<Factory, const Key&>
typename Map::mapped_type& GetOrAddBy(Map& dictionary, const Key& key, Factory defaultFactory) {
    auto found = dictionary.find(key);
    if (found != dictionary.end()) {
        return found->second;
    }
    return dictionary.emplace(key, defaultFactory(key)).first->second;
}

/// Stores and returns the value under `key` (or `defaultValue` when missing) plus `count`.
template <typename Map, typename Key>
int Increment(Map& dictionary, const Key& key, int count, int defaultValue) {
    auto found = dictionary.find(key);
    int value = (found == dictionary.end() ? defaultValue : found->second) + count;
    dictionary[key] = value;
    return value;
}

/// A view of `values` that cannot change them.
template <typename T>
std::span<const T> AsReadOnly(const std::vector<T>& values) {
    return std::span<const T>(values);
}

} // namespace zorvan::GlobalExtensionMethods
