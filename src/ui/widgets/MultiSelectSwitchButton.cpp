/*
 * Lets a tap confine the toggles that are on to one set. `Init` flattens the sets into `allList`,
 * resets the choice and attaches listeners; a user's change then reaches `OnClickToggle`, which
 * clears the old set when the toggle belongs to another. `changing` is raised around the writes
 * made here, so their notifications are not taken for taps. `SetActiveIndexs` needs the `allList`
 * that `Init` fills.
 */
#include "ui/widgets/MultiSelectSwitchButton.h"

#include "engine/canvas/Toggle.h"

namespace zorvan {

void MultiSelectSwitchButton::TogglesGroup::Reflect(TypeBuilder<TogglesGroup>& type) {
    type.Field("contents", &TogglesGroup::contents);
}

void MultiSelectSwitchButton::Reflect(TypeBuilder<MultiSelectSwitchButton>& type) {
    type.Field("groups", &MultiSelectSwitchButton::groups).Method("Init", &MultiSelectSwitchButton::Init);
}

int MultiSelectSwitchButton::GroupOf(const Toggle* toggle) const {
    for (size_t g = 0; g < groups.size(); ++g) {
        for (const Ref<Toggle>& member : groups[g].contents) {
            if (member.Get() == toggle) {
                return static_cast<int>(g);
            }
        }
    }
    return -1;
}

void MultiSelectSwitchButton::Init() {
    changing = true;
    allList.clear();
    for (const TogglesGroup& group : groups) {
        // Positions run on across sets: with sets of three and two toggles, the second set holds
        // positions 3 and 4.
        allList.insert(allList.end(), group.contents.begin(), group.contents.end());
    }
    activeGroup = 0;
    for (Ref<Toggle>& toggle : allList) {
        if (toggle) {
            toggle->SetIsOn(false);
        }
    }
    if (!allList.empty() && allList.front()) {
        allList.front()->SetIsOn(true);
    }
    changing = false;
    // A repeated `Init` resets the choice but adds no second listener to a toggle.
    if (listening) {
        return;
    }
    listening = true;
    Ref<MultiSelectSwitchButton> self(this);
    for (Ref<Toggle>& member : allList) {
        if (Toggle* toggle = member.Get()) {
            Ref<Toggle> tapped(toggle);
            toggle->onValueChanged.AddListener([self, tapped](bool) {
                MultiSelectSwitchButton* button = self.Get();
                if (button && tapped && !button->changing) {
                    button->OnClickToggle(*tapped);
                }
            });
        }
    }
}

void MultiSelectSwitchButton::OnClickToggle(Toggle& target) {
    int owner = GroupOf(&target);
    // Within the current set the toggle's own flip stands, so several can be on, or none.
    if (owner < 0 || owner == activeGroup) {
        return;
    }
    changing = true;
    if (activeGroup >= 0 && static_cast<size_t>(activeGroup) < groups.size()) {
        for (Ref<Toggle>& toggle : groups[static_cast<size_t>(activeGroup)].contents) {
            if (toggle) {
                toggle->SetIsOn(false);
            }
        }
    }
    changing = false;
    activeGroup = owner;
}

void MultiSelectSwitchButton::SetActiveIndexs(const std::vector<int>& indexs) {
    changing = true;
    for (Ref<Toggle>& toggle : allList) {
        if (toggle) {
            toggle->SetIsOn(false);
        }
    }
    for (int index : indexs) {
        if (index >= 0 && static_cast<size_t>(index) < allList.size() && allList[static_cast<size_t>(index)]) {
            allList[static_cast<size_t>(index)]->SetIsOn(true);
        }
    }
    changing = false;
    // For {3, 4} with sets of three and two, the toggle at 3 makes set 1 current; a first position
    // out of range leaves `activeGroup` as it was.
    int first = indexs.empty() ? 0 : indexs.front();
    if (first >= 0 && static_cast<size_t>(first) < allList.size()) {
        activeGroup = GroupOf(allList[static_cast<size_t>(first)].Get());
    }
}

} // namespace zorvan
