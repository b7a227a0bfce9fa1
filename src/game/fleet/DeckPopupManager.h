#pragma once

#include "ui/items/FilterPopupManager.h"

#include <string>
#include <vector>

namespace zorvan {

class ExpeditionConditionPopup;

/// The fleet screen's popups: the ship filter, and for an expedition fleet the expedition's conditions in a
/// one-button frame of its own.
class DeckPopupManager : public FilterPopupManager {
public:
    static constexpr int ConditionKey = 2;

    glm::vec2 _expeditionConditionSize{948, 400};
    ItemTemplate singleButtonPopupTemplate;
    Ref<StretchFromOriginPopup> singlePopupFrame;
    ItemTemplate _expeditionConditionPopupTemplate;
    Ref<ExpeditionConditionPopup> _expeditionConditionScript;

    /// The ship filter under key 0.
    void OpenFilterPopup(std::function<void()> onClickOK, const RectTransform& originRT,
                         std::shared_ptr<PlayerTempData::FilterParam> filterParam);
    /// The conditions, growing out of `originRT`.
    void OpenExpeditionConditionPopup(const std::vector<std::string>& conditionTexts, const RectTransform& originRT);
    /// Closes the open conditions frame, else whatever the filter manager has open.
    bool ClosePopup() override;

    static void Reflect(TypeBuilder<DeckPopupManager>& type);
};

} // namespace zorvan
