/*
 * Spreads a list of texts over a fixed set of labels and covers those left blank.
 */
#include "game/fleet/ExpeditionConditionPopup.h"

#include "engine/scene/Object.h"
#include "engine/text/Label.h"

namespace zorvan {

void ExpeditionConditionPopup::Reflect(TypeBuilder<ExpeditionConditionPopup>& type) {
    type.Field("_conditionTexts", &ExpeditionConditionPopup::_conditionTexts)
        .Field("_conditionMask", &ExpeditionConditionPopup::_conditionMask);
}

void ExpeditionConditionPopup::SetConditionText(const std::vector<std::string>& conditionTexts) {
    // Looping over the labels and not the texts clears leftovers: with four labels and two texts,
    // labels 2 and 3 turn blank. Surplus texts are dropped.
    for (size_t j = 0; j < _conditionTexts.size(); ++j) {
        const std::string text = j < conditionTexts.size() ? conditionTexts[j] : std::string();
        if (Label* label = _conditionTexts[j].Get()) {
            label->SetText(text);
        }
        if (Object* mask = j < _conditionMask.size() ? _conditionMask[j].Get() : nullptr) {
            mask->SetActive(text.empty());
        }
    }
}

} // namespace zorvan
