#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include <algorithm>
#include <cstdint>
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

} // namespace zorvan
