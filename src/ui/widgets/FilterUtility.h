#pragma once

#include "engine/canvas/Toggle.h"
#include "engine/scene/Object.h"
#include "ui/widgets/FilterToggles.h"

#include <cstdint>
#include <vector>

namespace zorvan {

/// The rule of a filter row: one all-toggle and single toggles. The all-toggle on means no restriction; otherwise
/// the values chosen are those of the single toggles that are on. The row can never be left empty.
namespace FilterUtility {

/// Applies the rule after a toggle of the row flipped itself; `isAll` tells whether it was the all-toggle.
void OnClickToggle(Toggle& all, const std::vector<Ref<Toggle>>& toggleList, bool isAll);

/// Shows `flag` on the row: the all-toggle alone when it is `everything`, else each single toggle whose every bit
/// lies in `flag`. Every toggle is set, so that a choice cancelled earlier does not come back.
template <typename T, typename TToggle>
void SetFilterFlag(Toggle* all, const std::vector<Ref<Toggle>>& toggleList, T flag, T everything) {
    const bool whole = flag == everything;
    if (all) {
        all->SetIsOn(whole);
    }
    for (const Ref<Toggle>& toggle : toggleList) {
        if (const TToggle* value = toggle ? toggle->template GetComponent<TToggle>() : nullptr) {
            auto bits = static_cast<int>(value->filterType);
            toggle->SetIsOn(!whole && bits != 0 && (static_cast<int>(flag) & bits) == bits);
        }
    }
}

/// The row as a flag set: the all-toggle's own value when it is on, else the OR of the single toggles that are on.
template <typename T, typename TToggle>
T GetFilterFlag(const Toggle& all, const std::vector<Ref<Toggle>>& toggleList) {
    if (all.IsOn()) {
        const TToggle* value = all.GetComponent<TToggle>();
        return value ? value->filterType : T{};
    }
    int64_t flags = 0;
    for (const Ref<Toggle>& toggle : toggleList) {
        if (toggle && toggle->IsOn()) {
            if (const TToggle* value = toggle->template GetComponent<TToggle>()) {
                flags |= static_cast<int64_t>(value->filterType);
            }
        }
    }
    return static_cast<T>(flags);
}

/// The row as a list of values in row order; empty, meaning no restriction, while the all-toggle is on.
template <typename T, typename TToggle>
std::vector<T> GetFilterList(const Toggle& all, const std::vector<Ref<Toggle>>& toggleList) {
    std::vector<T> values;
    if (all.IsOn()) {
        return values;
    }
    for (const Ref<Toggle>& toggle : toggleList) {
        if (toggle && toggle->IsOn()) {
            if (const TToggle* value = toggle->template GetComponent<TToggle>()) {
                values.push_back(value->filterType);
            }
        }
    }
    return values;
}

} // namespace FilterUtility
} // namespace zorvan
