#pragma once

#include <cstddef>
#include <stdexcept>

namespace zorvan {

/// Refused write to a read-only view.
class ReadOnlyException : public std::logic_error {
public:
    ReadOnlyException() : std::logic_error("The dictionary is read-only.") {}
};

/// A read-only view over a dictionary it does not copy; reads are the wrapped dictionary's.
template <typename Map>
class ReadOnlyDictionary {
public:
    using key_type = typename Map::key_type;
    using mapped_type = typename Map::mapped_type;

    explicit ReadOnlyDictionary(const Map& dictionary) : _dictionary(&dictionary) {}

    /// A missing key fails as the wrapped dictionary's lookup does (`std::out_of_range`).
    const mapped_type& operator[](const key_type& key) const { return _dictionary->at(key); }
    bool ContainsKey(const key_type& key) const { return _dictionary->find(key) != _dictionary->end(); }
    bool TryGetValue(const key_type& key, mapped_type& value) const {
        auto found = _dictionary->find(key);
        if (found == _dictionary->end()) {
            return false;
        }
        value = found->second;
        return true;
    }
    size_t Count() const { return _dictionary->size(); }
    auto begin() const { return _dictionary->begin(); }
    auto end() const { return _dictionary->end(); }

    [[noreturn]] void Add(const key_type&, const mapped_type&) { throw ReadOnlyException(); }
    [[noreturn]] void Remove(const key_type&) { throw ReadOnlyException(); }
    [[noreturn]] void Clear() { throw ReadOnlyException(); }

private:
    const Map* _dictionary;
};

namespace GlobalExtensionMethods {

template <typename Map>
ReadOnlyDictionary<Map> AsReadOnly(const Map& dictionary) {
    return ReadOnlyDictionary<Map>(dictionary);
}

/// The value under `key` of a read-only view, else `defaultValue`.
template <typename Map, typename Key, typename Value>
typename Map::mapped_type GetOrDefault(const ReadOnlyDictionary<Map>& dictionary, const Key& key,
                                       const Value& defaultValue) {
    typename Map::mapped_type value{};
    return dictionary.TryGetValue(key, value) ? value : typename Map::mapped_type(defaultValue);
}

} // namespace GlobalExtensionMethods
} // namespace zorvan
