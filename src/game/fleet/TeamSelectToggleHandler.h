#pragma once

#include "engine/canvas/Toggle.h"

#include <functional>

namespace zorvan {

class Label;

/// One of the formation screen's fleet tabs. A tap on another fleet asks first when the shown one has unsaved
/// changes.
class TeamSelectToggleHandler : public Toggle {
public:
    std::function<void(int32_t)> _switchTeam;
    int32_t _id = 0;
    Ref<Label> _text;

    void Init(int32_t id, std::function<void(int32_t)> switchTeam);
    /// The label's colour follows the state.
    void OnValueChanged(bool isOn);
    void OnPointerClick(PointerEvent& event) override;

    static void Reflect(TypeBuilder<TeamSelectToggleHandler>& type);

private:
    void Switch(PointerEvent event);
};

} // namespace zorvan
