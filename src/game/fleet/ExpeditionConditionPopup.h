#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <string>
#include <vector>

namespace zorvan {

class Label;

/// The content of the popup that lists an expedition's conditions: one label per condition, each with a mask that
/// covers it while it has no condition to show.
class ExpeditionConditionPopup : public Component {
public:
    std::vector<Ref<Label>> _conditionTexts;
    std::vector<Ref<Object>> _conditionMask;

    /// Label j shows entry j (an absent entry counts as empty); mask j shows exactly when that text is empty.
    void SetConditionText(const std::vector<std::string>& conditionTexts);

    static void Reflect(TypeBuilder<ExpeditionConditionPopup>& type);
};

} // namespace zorvan
