/*
 * Fills the input field with the player's stored name whenever the popup is enabled and that data
 * exists, then hands back whatever text the field holds; it saves nothing itself.
 */
#include "game/title/ChangeNamePopup.h"

#include "data/state/WorkDataManager.h"

namespace zorvan {

void ChangeNamePopup::Reflect(TypeBuilder<ChangeNamePopup>& type) {
    type.Field("_inputField", &ChangeNamePopup::_inputField);
}

std::string ChangeNamePopup::teamName() const {
    const InputField* field = _inputField.Get();
    return field ? field->Text() : std::string();
}

void ChangeNamePopup::OnEnable() {
    InputField* field = _inputField.Get();
    WorkDataManager* work = WorkDataManager::instance();
    if (field && work && work->playerWorkData) {
        field->SetText(work->playerWorkData->name);
    }
}

} // namespace zorvan
