#pragma once

#include "core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "framework/ScreenDefine.h"

#include <cstdint>
#include <optional>

namespace zorvan {

class Label;
class SettingPanel;

/// One screen of the shortcut editor in the player settings: it shows the number of the slot that holds its
/// screen, and a tap hands its screen to the editor, which adds it to the slots or takes it out.
class ShortCutIcon : public Component {
public:
    using Slots = OrderedMap<int32_t, ScreenDefine::eScreenId>;

    ScreenDefine::eScreenId screenId = ScreenDefine::eScreenId::Title;
    /// The settings page that holds the icon; it sets itself here when it wakes.
    Ref<SettingPanel> panel;
    /// The screen's name, written once from the screen table.
    Ref<Label> nameLabel;
    Ref<Object> orderMark;
    Ref<Label> orderLabel;

    /// Shows the slot number (1 to 8) of the first slot holding the screen, or no mark.
    void Init(const Slots& slots);
    void OnClick();

    /// The first slot, in map order, holding `screen`.
    static std::optional<int32_t> SlotOf(const Slots& slots, ScreenDefine::eScreenId screen);

    static void Reflect(TypeBuilder<ShortCutIcon>& type);

protected:
    void Awake() override;
};

} // namespace zorvan
