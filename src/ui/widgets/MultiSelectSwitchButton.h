#pragma once

#include "engine/scene/Reflection.h"

#include <vector>

namespace zorvan {

class Toggle;

/// Several engine toggles on at once, but only within one set: a tap on a toggle of another set switches the
/// current set off and makes that set the current one.
class MultiSelectSwitchButton : public Component {
public:
    struct TogglesGroup {
        std::vector<Ref<Toggle>> contents;
        static void Reflect(TypeBuilder<TogglesGroup>& type);
    };

    std::vector<TogglesGroup> groups;
    /// Index in `groups` of the set whose toggles may be on.
    int activeGroup = 0;
    /// The toggles of all sets, set after set.
    std::vector<Ref<Toggle>> allList;

    /// All off but the first toggle; the first set is current. Each toggle's changes then reach `OnClickToggle`.
    void Init();
    /// After `target` flipped itself: a toggle of another set makes that set current.
    void OnClickToggle(Toggle& target);
    /// Switches on exactly the toggles at these positions of `allList`; the set of the first one is current
    /// (the first set when the list is empty). Positions outside `allList` are skipped.
    void SetActiveIndexs(const std::vector<int>& indexs);

    static void Reflect(TypeBuilder<MultiSelectSwitchButton>& type);

private:
    /// The set that holds `toggle`, or -1.
    int GroupOf(const Toggle* toggle) const;
    /// Changes made here do not count as taps.
    bool changing = false;
    bool listening = false;
};

} // namespace zorvan
