#pragma once

#include "data/model/ShipData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvan {

class Label;
class ShipDetailEquipSlot;
class ShipDetailPopupManager;

/// The equipment of one ship: a slot view per slot and the weight total against her limit. A tap on a slot opens
/// the equipment edit screen at that slot, a long press the detail of the fitted piece; a friend's ship allows
/// neither.
class ShipDetailEquipmentStatus : public Component {
public:
    std::vector<Ref<ShipDetailEquipSlot>> slots;
    Ref<Label> weight;
    Ref<ShipDetailPopupManager> popupManager;

    void SetData(std::shared_ptr<ShipWorkData::ShipData> shipData, bool isFriend);
    /// Fills the panel again for the same ship, as an own ship.
    void RefreshView();
    void OnClickEquipEdit(int index);
    /// Opens the detail of the piece fitted in slot `index`.
    void OpenEquipDetail(int index);
    void StopSequences();

    /// The weight total of the fitted pieces.
    int32_t WeightTotal() const { return total; }

    static void Reflect(TypeBuilder<ShipDetailEquipmentStatus>& type);

private:
    std::shared_ptr<ShipWorkData::ShipData> _shipData;
    bool _isFriend = false;
    int32_t total = 0;
};

} // namespace zorvan
