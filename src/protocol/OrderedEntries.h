#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zorvan {

/// What a key/value list that stands in for an ordered map means as that map (`ShipStatus.AttrLevel`,
/// `InitData.LoginBonusMap`, `StoreDetail.BoughtItems`): the keys in the order they first arrived, each with the
/// value of its last entry. The lists are short, so a linear search is enough.
template <typename Entry>
std::vector<std::pair<int32_t, int32_t>> OrderedEntries(const google::protobuf::RepeatedPtrField<Entry>& list) {
    std::vector<std::pair<int32_t, int32_t>> entries;
    entries.reserve(list.size());
    for (const Entry& entry : list) {
        auto same = std::find_if(entries.begin(), entries.end(),
                                 [&](const std::pair<int32_t, int32_t>& seen) { return seen.first == entry.key(); });
        if (same == entries.end()) {
            entries.emplace_back(entry.key(), entry.value());
        } else {
            same->second = entry.value();
        }
    }
    return entries;
}

/// The value of `key` in such a list, as the map reads it: that of the key's last entry; none when it has none.
template <typename Entry>
std::optional<int32_t> EntryValue(const google::protobuf::RepeatedPtrField<Entry>& list, int32_t key) {
    std::optional<int32_t> value;
    for (const Entry& entry : list) {
        if (entry.key() == key) {
            value = entry.value();
        }
    }
    return value;
}

/// Sets `key` in such a list as in the map: a key already listed takes the new value in its place, a new one goes
/// last.
template <typename Entry>
void SetEntry(google::protobuf::RepeatedPtrField<Entry>& list, int32_t key, int32_t value) {
    auto same = std::find_if(list.begin(), list.end(), [key](const Entry& entry) { return entry.key() == key; });
    Entry& entry = same != list.end() ? *same : *list.Add();
    entry.set_key(key);
    entry.set_value(value);
}

} // namespace zorvan
