#pragma once

#include "engine/scene/Reflection.h"

#include <functional>
#include <vector>

namespace zorvan {

class Toggle;

/// Tells which of a row of engine toggles is on. Switching the others off is left to the toggles' own group.
class SwitchButtonGroup : public Component {
public:
    /// By default every toggle on this object and below it.
    std::vector<Ref<Toggle>> toggles;
    int activeIndex = 0;
    /// Hears the index of each toggle that turns on; optional.
    std::function<void(int)> onValueChanged;

    static void Reflect(TypeBuilder<SwitchButtonGroup>& type);

protected:
    void Awake() override;
    void Start() override;
};

} // namespace zorvan
