/*
 * Settles a filter row after a tap, so that either the all-toggle is on alone or some, but not
 * all, of the single toggles are on.
 */
#include "ui/widgets/FilterUtility.h"

namespace zorvan::FilterUtility {

void OnClickToggle(Toggle& all, const std::vector<Ref<Toggle>>& toggleList, bool isAll) {
    auto setAll = [&](bool on) {
        for (const Ref<Toggle>& toggle : toggleList) {
            if (toggle) {
                toggle->SetIsOn(on);
            }
        }
    };
    if (isAll) {
        if (all.IsOn()) {
            setAll(false);
        } else {
            all.SetIsOn(true);
        }
        return;
    }
    size_t on = 0;
    size_t count = 0;
    for (const Ref<Toggle>& toggle : toggleList) {
        if (toggle) {
            ++count;
            on += toggle->IsOn() ? 1 : 0;
        }
    }
    // With three singles, one or two on restrict the row; none or all three fall back to the
    // all-toggle.
    if (on == 0 || on == count) {
        setAll(false);
        all.SetIsOn(true);
    } else {
        all.SetIsOn(false);
    }
}

} // namespace zorvan::FilterUtility
