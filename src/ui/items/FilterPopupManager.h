#pragma once

#include "data/state/title/PlayerTempData.h"
#include "ui/BasePopupManager.h"
#include "ui/StretchFromOriginPopup.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>

namespace zorvan {

class RectTransform;
class ShipFilterPopup;

/// Opens the ship filter popup in a frame that stretches out of the control the player tapped. The parameters
/// change only when the player confirms; then the popup closes and `onClickOK` runs.
class FilterPopupManager : public BasePopupManager<StretchFromOriginPopup> {
public:
    /// The opened frame's size.
    glm::vec2 size{1150, 597};
    ItemTemplate _filterPopupTemplate;
    Ref<ShipFilterPopup> _filterPopupScript;

    void OpenFilterPopup(std::function<void()> onClickOK, const RectTransform& originRT,
                         std::shared_ptr<PlayerTempData::FilterParam> filterParam, int key);

    static void Reflect(TypeBuilder<FilterPopupManager>& type);
};

} // namespace zorvan
