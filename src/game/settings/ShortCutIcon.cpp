#include "game/panel/ShortCutIcon.h"

#include "engine/text/Label.h"
#include "ui/BaseUI.h"

#include <string>

namespace zorvan {

void ShortCutIcon::Reflect(TypeBuilder<ShortCutIcon>& type) {
    type.Field("screenId", &ShortCutIcon::screenId)
        .Field("orderMark", &ShortCutIcon::orderMark)
        .Field("orderLabel", &ShortCutIcon::orderLabel)
        .Method("OnClick", &ShortCutIcon::OnClick);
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
    std::optional<int32_t> slot = SlotOf(slots, static_cast<ScreenDefine::eScreenId>(screenId));
    if (Object* mark = orderMark.Get()) {
        mark->SetActive(slot.has_value());
    }
    if (Label* label = orderLabel.Get(); label && slot) {
        label->text = std::to_string(*slot + 1);
    }
}

void ShortCutIcon::OnClick() {
    if (BaseUI::IsInteractable() && onClickShortCut) {
        onClickShortCut(screenId);
    }
}

} // namespace zorvan
