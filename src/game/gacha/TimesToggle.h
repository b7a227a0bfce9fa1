#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <functional>

namespace zorvan {

class Label;

/// One count toggle of a gacha screen: a tap asks for its count, and the screen decides which toggles light up.
class TimesToggle : public Component {
public:
    Ref<Label> label;
    /// Shown while the toggle is on.
    Ref<Object> onMark;

    void Init(int times, std::function<void(int)> onClickTimes);
    void SetOn(bool on);
    bool IsOn() const { return isOn; }
    /// Bound to the toggle's button.
    void OnClick();

    static void Reflect(TypeBuilder<TimesToggle>& type);

private:
    int _times = 0;
    std::function<void(int)> _onClickTimes;
    bool isOn = false;
};

} // namespace zorvan
