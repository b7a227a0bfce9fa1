/*
 * Keeps an ordered dictionary in two vectors, where position i of one holds a key and position i
 * of the other its value. Adding or removing an entry must touch both at the same position, or
 * later lookups would pair keys with the wrong values. Keyed calls go through IndexOf, a linear
 * search, so their cost grows with the list. The vectors sit behind shared pointers, so an
 * instance that adopted existing vectors writes through to their other holders.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zorvan {

/// An ordered list of unique keys with a value each, kept as two parallel lists.
template <typename K, typename V>
class KeyValueList {
public:
    KeyValueList() : keyList(std::make_shared<std::vector<K>>()), valList(std::make_shared<std::vector<V>>()) {}
    /// Adopts the two lists as they are: shared, not copied.
    KeyValueList(std::shared_ptr<std::vector<K>> keys, std::shared_ptr<std::vector<V>> values)
        : keyList(std::move(keys)), valList(std::move(values)) {}
    // Delegating to the default constructor gives the copy vectors of its own, so later changes to
    // one list do not reach the other.
    KeyValueList(const KeyValueList& other) : KeyValueList() { AddRange(other); }
    KeyValueList& operator=(const KeyValueList& other) {
        // Without this check, Clear would empty the source of a self-assignment before it is read.
        if (this != &other) {
            Clear();
            AddRange(other);
        }
        return *this;
    }

    /// A missing key is a `std::out_of_range`.
    const V& operator[](const K& key) const {
        int index = IndexOf(key);
        if (index < 0) {
            throw std::out_of_range("The given key was not present in the list.");
        }
        return (*valList)[static_cast<size_t>(index)];
    }
    /// Replaces the value of a key that is there, else appends the pair.
    void Set(const K& key, V value) {
        int index = IndexOf(key);
        if (index >= 0) {
            (*valList)[static_cast<size_t>(index)] = std::move(value);
            return;
        }
        keyList->push_back(key);
        valList->push_back(std::move(value));
    }
    // A missing key is no error here, but `value` is still overwritten with a default V, so a
    // fallback stored in it beforehand is lost.
    bool TryGetValue(const K& key, V& value) const {
        int index = IndexOf(key);
        if (index < 0) {
            value = V{};
            return false;
        }
        value = (*valList)[static_cast<size_t>(index)];
        return true;
    }
    bool ContainsKey(const K& key) const { return IndexOf(key) >= 0; }
    int IndexOf(const K& key) const {
        auto found = std::find(keyList->begin(), keyList->end(), key);
        return found == keyList->end() ? -1 : static_cast<int>(found - keyList->begin());
    }
    bool Contains(const V& value) const { return std::find(valList->begin(), valList->end(), value) != valList->end(); }

    /// A key that is there already is "Cannot insert duplicate key.".
    void Insert(int index, const K& key, V value) {
        // Tested before either vector changes, so a refused key leaves the list as it was.
        if (ContainsKey(key)) {
            throw std::invalid_argument("Cannot insert duplicate key.");
        }
        // The index is not checked: it must lie between 0 and Count(), where Count() itself
        // appends.
        keyList->insert(keyList->begin() + index, key);
        valList->insert(valList->begin() + index, std::move(value));
    }
    void Insert(int index, const std::pair<K, V>& pair) { Insert(index, pair.first, pair.second); }
    /// A missing key is a `std::out_of_range`.
    void Remove(const K& key) {
        int index = IndexOf(key);
        if (index < 0) {
            throw std::out_of_range("The given key was not present in the list.");
        }
        RemoveAt(index);
    }
    // Later entries move down one position, so indices a caller holds for them go stale. The index
    // is not checked and must lie between 0 and Count() - 1.
    void RemoveAt(int index) {
        keyList->erase(keyList->begin() + index);
        valList->erase(valList->begin() + index);
    }
    const V& GetAt(int index) const { return valList->at(CheckIndex(index)); }
    void SetAt(int index, V value) { valList->at(CheckIndex(index)) = std::move(value); }

    // Overwrites elements of `array` from `index` on and does not grow it: three values copied to
    // index 2 need a size of at least 5. In a shorter array, `at` throws after the values that fit
    // have been written.
    void CopyTo(std::vector<V>& array, int index) const {
        for (size_t i = 0; i < valList->size(); ++i) {
            array.at(static_cast<size_t>(index) + i) = (*valList)[i];
        }
    }
    /// Sets every pair into `other`; the index is not used.
    void CopyTo(KeyValueList& other, int) const { other.AddRange(*this); }
    // Keys already here keep their position and take the other list's value: [a:1, b:2] with [b:3,
    // c:4] added becomes [a:1, b:3, c:4].
    void AddRange(const KeyValueList& other) {
        for (size_t i = 0; i < other.keyList->size(); ++i) {
            Set((*other.keyList)[i], (*other.valList)[i]);
        }
    }
    int Count() const { return static_cast<int>(keyList->size()); }
    void Clear() {
        keyList->clear();
        valList->clear();
    }
    bool IsFixedSize() const { return false; }
    bool IsReadOnly() const { return false; }

    /// The pairs in key order, each value fetched by its key.
    std::vector<std::pair<K, V>> Pairs() const {
        std::vector<std::pair<K, V>> pairs;
        for (const K& key : *keyList) {
            pairs.emplace_back(key, (*this)[key]);
        }
        return pairs;
    }
    /// "[k:v, k:v]".
    std::string ToString() const {
        std::ostringstream text;
        text << '[';
        for (size_t i = 0; i < keyList->size(); ++i) {
            text << (i ? ", " : "") << (*keyList)[i] << ':' << (*valList)[i];
        }
        text << ']';
        return text.str();
    }

private:
    size_t CheckIndex(int index) const {
        // Negative values are refused before the cast, which would turn them into huge positions.
        if (index < 0 || index >= Count()) {
            throw std::out_of_range("Index was out of range.");
        }
        return static_cast<size_t>(index);
    }

    std::shared_ptr<std::vector<K>> keyList;
    std::shared_ptr<std::vector<V>> valList;
};

} // namespace zorvan
