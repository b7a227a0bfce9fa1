/*
 * Turns taps into an ordered list of chosen tab indexes: a tap flips the tab, edits the list,
 * falls back to member 0 when nothing is left, and publishes the result. Code can set the choice
 * directly, which does not raise `onValuesChanged`.
 */
#include "ui/widgets/KerzoMultiSelectToggleGroup.h"

#include "ui/widgets/KerzoToggle.h"

#include <algorithm>

namespace zorvan::Kerzo {

void KerzoMultiSelectToggleGroup::Reflect(TypeBuilder<KerzoMultiSelectToggleGroup>& type) {
    type.Base<KerzoToggleGroup>();
}

void KerzoMultiSelectToggleGroup::OnToggleTapped(KerzoToggle& tapped) {
    tapped.isOn.Set(!tapped.isOn.Value());
    int a = IndexOf(tapped);
    auto has = [this](int index) {
        return std::find(currentActiveIndexs.begin(), currentActiveIndexs.end(), index) != currentActiveIndexs.end();
    };
    if (tapped.isOn.Value() && !has(a)) {
        // Choosing another member drops member 0: from {0}, a tap on 2 gives {2}, and a further
        // tap on 1 gives {2, 1}.
        if (a != 0 && has(0)) {
            std::erase(currentActiveIndexs, 0);
            if (!contents.empty() && contents.front()) {
                contents.front()->isOn.Set(false);
            }
        }
        currentActiveIndexs.push_back(a);
    } else if (!tapped.isOn.Value() && has(a)) {
        std::erase(currentActiveIndexs, a);
    }
    // Switching off the last choice brings member 0 back, so {2} tapped at 2 becomes {0}.
    if (currentActiveIndexs.empty()) {
        if (!contents.empty() && contents.front()) {
            contents.front()->isOn.Set(true);
        }
        currentActiveIndexs.push_back(0);
    }
    onValuesChanged.OnNext(currentActiveIndexs);
}

void KerzoMultiSelectToggleGroup::SetOn(int index) {
    KerzoToggleGroup::SetOn(index);
    if (std::find(currentActiveIndexs.begin(), currentActiveIndexs.end(), index) == currentActiveIndexs.end()) {
        currentActiveIndexs.push_back(index);
    }
}

void KerzoMultiSelectToggleGroup::SetOn(const std::vector<int>& indexs) {
    for (size_t i = 0; i < contents.size(); ++i) {
        if (KerzoToggle* toggle = contents[i].Get()) {
            toggle->isOn.Set(std::find(indexs.begin(), indexs.end(), static_cast<int>(i)) != indexs.end());
        }
    }
    currentActiveIndexs = indexs;
    // Keeps the base's `Start` from switching the first tab on over this choice.
    isManuallySet = true;
}

} // namespace zorvan::Kerzo
