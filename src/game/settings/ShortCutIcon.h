#pragma once

#include "core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "framework/ScreenDefine.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace zorvan {

class Label;

/// One screen of the shortcut editor in the player settings: it shows the number of the slot that holds its
/// screen, and a tap hands its screen to the editor, which adds it to the slots or takes it out.
class ShortCutIcon : public Component {
public:
    using Slots = OrderedMap<int32_t, ScreenDefine::eScreenId>;

    int32_t screenId = 0;
    Ref<Object> orderMark;
    Ref<Label> orderLabel;
    /// The editor's answer to a tap; set by the settings panel that holds the icon.
    std::function<void(int32_t screenId)> onClickShortCut;

    /// Shows the slot number (1 to 8) of the first slot holding the screen, or no mark.
    void Init(const Slots& slots);
    void OnClick();

    /// The first slot, in map order, holding `screen`.
    static std::optional<int32_t> SlotOf(const Slots& slots, ScreenDefine::eScreenId screen);

    static void Reflect(TypeBuilder<ShortCutIcon>& type);
};

} // namespace zorvan
