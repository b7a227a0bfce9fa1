#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "framework/GameDefine.h"

#include <vector>

namespace zorvan {

class ShipExpPlateHandler;

/// The experience a collected expedition brought each ship of its fleet: one plate per ship, in fleet order.
class ExpeditionExpPopup : public Component {
public:
    std::vector<Ref<ShipExpPlateHandler>> _shipExpPlateList;

    /// Shows one plate per record and hides the rest.
    void SetData(const std::vector<GameDefine::ExpInfo>& expInfos);
    /// Plays the shown plates' bars.
    void ShowExp();

    static void Reflect(TypeBuilder<ExpeditionExpPopup>& type);
};

} // namespace zorvan
