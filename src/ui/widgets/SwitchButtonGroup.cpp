/*
 * Reports which toggle of a row was turned on, by its position in `toggles`. `Awake` fills an
 * empty list, then `Start` selects the first toggle and begins to listen.
 */
#include "ui/widgets/SwitchButtonGroup.h"

#include "engine/canvas/Toggle.h"
#include "engine/scene/Object.h"

namespace zorvan {

void SwitchButtonGroup::Reflect(TypeBuilder<SwitchButtonGroup>& type) {
    type.Field("toggles", &SwitchButtonGroup::toggles);
}

void SwitchButtonGroup::Awake() {
    if (toggles.empty()) {
        for (Toggle* toggle : GetObject().GetComponentsInChildren<Toggle>(true)) {
            toggles.emplace_back(toggle);
        }
    }
}

void SwitchButtonGroup::Start() {
    activeIndex = 0;
    // Done before the listeners are added, so this first selection is not reported through
    // `onValueChanged`.
    if (!toggles.empty() && toggles.front()) {
        toggles.front()->SetIsOn(true);
    }
    Ref<SwitchButtonGroup> self(this);
    for (size_t i = 0; i < toggles.size(); ++i) {
        if (Toggle* toggle = toggles[i].Get()) {
            int index = static_cast<int>(i);
            toggle->onValueChanged.AddListener([self, index](bool on) {
                SwitchButtonGroup* group = self.Get();
                // Moving from toggle 0 to toggle 2 also turns 0 off; that change is dropped and
                // just index 2 is reported.
                if (!group || !on) {
                    return;
                }
                group->activeIndex = index;
                if (group->onValueChanged) {
                    group->onValueChanged(index);
                }
            });
        }
    }
}

} // namespace zorvan
