/*
 * Maps the equipment experience table; rarity 3 at level 20 is `Id` 3020.
 */
#include "data/master/EquipmentExp.h"

namespace zorvan {

const RecordColumns<EquipmentExp>& EquipmentExp::Columns() {
    static const RecordColumns<EquipmentExp> columns{
        {"Id", &EquipmentExp::Id},
        {"Exp", &EquipmentExp::Exp},
        {"Coin", &EquipmentExp::Coin},
    };
    return columns;
}

} // namespace zorvan
