#pragma once

#include "engine/render/Color.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

class Graphic;
class Toggle;

/// Colours a graphic after an engine toggle's state.
class ToggleChildrenHelper : public Component {
public:
    /// The graphic on this object when not set.
    Ref<Graphic> target;
    /// The toggle on the parent object when not set.
    Ref<Toggle> toggle;
    Color defaultColor{1, 1, 1, 1};
    Color highLightColor{1, 1, 1, 1};

    static void Reflect(TypeBuilder<ToggleChildrenHelper>& type);

protected:
    void Awake() override;
    void Start() override;

private:
    void Show(bool on);
};

} // namespace zorvan
