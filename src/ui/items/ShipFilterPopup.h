#pragma once

#include "data/state/title/PlayerTempData.h"
#include "ui/widgets/FilterPopupBase.h"

#include <memory>

namespace zorvan {

/// The content of the ship list filter popup: one sort order, ship types and fleets. It shows the parameters it
/// was given and writes the choice back into them only when the player confirms.
class ShipFilterPopup : public FilterPopupBase {
public:
    /// Keeps the parameters the popup shows and edits.
    void SetTargetParam(std::shared_ptr<PlayerTempData::FilterParam> filterParam);
    /// Shows the kept parameters on the toggles.
    void Init() override;
    /// Writes the toggles' choice into the kept parameters.
    void OnClickOK() override;

    static void Reflect(TypeBuilder<ShipFilterPopup>& type);

private:
    std::shared_ptr<PlayerTempData::FilterParam> _filterParam;
};

} // namespace zorvan
