/*
 * Runs a fleet tab that changes state only after the switch is allowed. A tap goes straight to
 * Switch when the deck has no unsaved changes; otherwise the confirmation popup calls Switch
 * later, and declining leaves both fleet and tab as they were.
 */
#include "game/fleet/TeamSelectToggleHandler.h"

#include "data/state/TempDataManager.h"
#include "data/state/fleet/DeckTempData.h"
#include "engine/text/Label.h"
#include "framework/GameDefine.h"
#include "game/fleet/FleetPlateCommon.h"
#include "ui/BaseUI.h"

namespace zorvan {

void TeamSelectToggleHandler::Reflect(TypeBuilder<TeamSelectToggleHandler>& type) {
    type.Base<Toggle>();
}

void TeamSelectToggleHandler::Init(int32_t id, std::function<void(int32_t)> switchTeam) {
    _id = id;
    _switchTeam = std::move(switchTeam);
    _text = GetObject().GetComponentInChildren<Label>(true);
    // Clearing first keeps a repeated Init from stacking listeners.
    onValueChanged.RemoveAllListeners();
    Ref<TeamSelectToggleHandler> self(this);
    onValueChanged.AddListener([self](bool isOn) {
        if (TeamSelectToggleHandler* toggle = self.Get()) {
            toggle->OnValueChanged(isOn);
        }
    });
}

void TeamSelectToggleHandler::OnValueChanged(bool isOn) {
    Label* label = _text.Get();
    const auto& colors = GameDefine::FontColors();
    // The label takes font colour 3 while on and 4 while off; a missing entry leaves the colour
    // unchanged.
    auto found = colors.find(isOn ? 3 : 4);
    if (label && found != colors.end()) {
        label->color = Color{found->second.r, found->second.g, found->second.b, found->second.a};
    }
}

void TeamSelectToggleHandler::OnPointerClick(PointerEvent& event) {
    TempDataManager* temp = TempDataManager::instance();
    DeckTempData* deck = temp ? temp->deckTempData.get() : nullptr;
    if (!deck || deck->currentDeckId == _id) {
        return;
    }
    if (!deck->IsModified()) {
        Switch(event);
        return;
    }
    Ref<TeamSelectToggleHandler> self(this);
    // The popup answers after this handler has returned, when the referenced event may be gone, so
    // the callback keeps its own copy.
    PointerEvent copy = event;
    if (BaseUI* layer = BaseUI::instance()) {
        layer->ShowConfirmationPopup(
            "変更された内容が保存されませんが、よろしいでしょうか？",
            [self, copy] {
                if (TeamSelectToggleHandler* toggle = self.Get()) {
                    toggle->Switch(copy);
                }
            },
            {}, false);
    }
}

// Takes the event by value because the base handler needs a modifiable one, and the copy held by
// the popup's callback is const. The team callback runs before the base class handles the tap.
void TeamSelectToggleHandler::Switch(PointerEvent event) {
    if (_switchTeam) {
        _switchTeam(_id);
    }
    Toggle::OnPointerClick(event);
    FleetPlateCommon::PlaySE(SoundDefine::eSE::ClickOK);
}

} // namespace zorvan
