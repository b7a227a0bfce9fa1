#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorvan {

/// A dictionary that a template or data asset can hold: its pairs are written out as two lists of the same length
/// and read back from them.
template <typename K, typename V>
class SerializableDictionary : public std::map<K, V> {
public:
    std::vector<K> m_Keys;
    std::vector<V> m_Values;

    /// Before writing: the lists take the pairs in the dictionary's order.
    void OnBeforeSerialize() {
        m_Keys.clear();
        m_Values.clear();
        for (const auto& [key, value] : *this) {
            m_Keys.push_back(key);
            m_Values.push_back(value);
        }
    }
    /// After reading: the pairs position by position, up to the shorter list. A key that repeats is an error.
    void OnAfterDeserialize() {
        this->clear();
        size_t count = std::min(m_Keys.size(), m_Values.size());
        for (size_t i = 0; i < count; ++i) {
            if (!this->emplace(m_Keys[i], m_Values[i]).second) {
                throw std::invalid_argument("An item with the same key has already been added.");
            }
        }
    }
};

class IntIntDictionary : public SerializableDictionary<int, int> {};
class IntStringDictionary : public SerializableDictionary<int, std::string> {};

} // namespace zorvan
