/*
 * Links one screen to the shortcut slots: Init turns the slot map into a mark and a number, and
 * OnClick sends the screen to the panel, which then calls Init again. The icon itself keeps no
 * slot state.
 */
#include "game/settings/ShortCutIcon.h"

#include "engine/text/Label.h"
#include "game/settings/SettingPanel.h"
#include "ui/BaseUI.h"

#include <string>

namespace zorvan {

void ShortCutIcon::Reflect(TypeBuilder<ShortCutIcon>& type) {
    type.Field("screenId", &ShortCutIcon::screenId)
        .Field("panel", &ShortCutIcon::panel)
        .Field("nameLabel", &ShortCutIcon::nameLabel)
        .Field("orderMark", &ShortCutIcon::orderMark)
        .Field("orderLabel", &ShortCutIcon::orderLabel)
        .Method("OnClick", &ShortCutIcon::OnClick);
}

void ShortCutIcon::Awake() {
    const ScreenDefine::ScreenData* data = ScreenDefine::Find(screenId);
    if (Label* label = nameLabel.Get(); label && data) {
        // An empty name in the screen table falls back to 母港, the home port; a screen that is not
        // found leaves the label untouched.
        label->text = data->_screenName.empty() ? std::string("母港") : data->_screenName;
    }
}

std::optional<int32_t> ShortCutIcon::SlotOf(const Slots& slots, ScreenDefine::eScreenId screen) {
    for (const auto& [slot, held] : slots) {
        if (held == screen) {
            return slot;
        }
    }
    return std::nullopt;
}

void ShortCutIcon::Init(const Slots& slots) {
    std::optional<int32_t> slot = SlotOf(slots, screenId);
    if (Object* mark = orderMark.Get()) {
        mark->SetActive(slot.has_value());
    }
    if (Label* label = orderLabel.Get()) {
        // Slots count from 0 in the map and from 1 on screen: slot 2 shows 3.
        label->text = slot ? std::to_string(*slot + 1) : std::string();
    }
}

void ShortCutIcon::OnClick() {
    if (SettingPanel* page = panel.Get(); page && BaseUI::IsInteractable()) {
        page->OnClickShortCut(screenId);
    }
}

} // namespace zorvan
