/*
 * Keeps a graphic's colour in step with a toggle: `Awake` finds whichever of the two is not set,
 * and `Start` colours the graphic and follows later changes.
 */
#include "ui/widgets/ToggleChildrenHelper.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/Object.h"

namespace zorvan {

void ToggleChildrenHelper::Reflect(TypeBuilder<ToggleChildrenHelper>& type) {
    type.Field("target", &ToggleChildrenHelper::target)
        .Field("toggle", &ToggleChildrenHelper::toggle)
        .Field("defaultColor", &ToggleChildrenHelper::defaultColor)
        .Field("highLightColor", &ToggleChildrenHelper::highLightColor);
}

void ToggleChildrenHelper::Awake() {
    if (!target) {
        target = Ref<Graphic>(GetComponent<Graphic>());
    }
    // Looks at the direct parent and no higher; a toggle further up has to be set by hand.
    if (!toggle && GetObject().Parent()) {
        toggle = Ref<Toggle>(GetObject().Parent()->GetComponent<Toggle>());
    }
}

void ToggleChildrenHelper::Show(bool on) {
    if (Graphic* graphic = target.Get()) {
        graphic->color = on ? highLightColor : defaultColor;
    }
}

void ToggleChildrenHelper::Start() {
    Toggle* watched = toggle.Get();
    if (!watched) {
        return;
    }
    // The listener below hears later changes only, so the starting state is drawn here.
    Show(watched->IsOn());
    Ref<ToggleChildrenHelper> self(this);
    watched->onValueChanged.AddListener([self](bool on) {
        if (self) {
            self->Show(on);
        }
    });
}

} // namespace zorvan
