#pragma once

#include <string_view>
#include <vector>

namespace zorvan {

/// Lookups in lists of things that carry a `name`: the first with `name`, by index (-1 when none) or by pointer
/// (null when none).
template <typename T>
int IndexOfNamed(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

template <typename T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
    int index = IndexOfNamed(items, name);
    return index < 0 ? nullptr : &items[static_cast<size_t>(index)];
}

} // namespace zorvan
