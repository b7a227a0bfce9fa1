#pragma once

#include "core/EnumNames.h"
#include "data/model/ShipData.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorvan {

/// One part of a ship plate: what it shows and the object that shows it.
class ShipUIContent {
public:
    ZORVAN_NESTED_ENUM(eUIContent, int32_t, ShipIcon = 0, ShipTypeIcon = 1, Level = 2, Rarity = 3, ExpeditionMark = 4,
                       CombatMark = 5, ShipName = 6, HpBar = 7, Cost = 8, ItemRarityFrame = 9, ShipFaceIcon = 10,
                       ShipTypeIconSmall = 11, ShipRarityFrame = 12, InDeckMark = 13);

    eUIContent uIContents = eUIContent::ShipIcon;
    Ref<Object> obj;

    static void Reflect(TypeBuilder<ShipUIContent>& type);
};

namespace ZorvanUtility {

/// Fills the parts of a ship plate by their kinds; with no ship every part is hidden. Busy and fleet marks show
/// only with `setMark`, and never on a borrowed support ship, whose cost reads 0. The pictures are the plate's own.
void SetShipUIContents(const std::vector<ShipUIContent>& contents,
                       const std::shared_ptr<ShipWorkData::ShipData>& shipData, bool setMark, bool isSupport);

} // namespace ZorvanUtility
} // namespace zorvan
