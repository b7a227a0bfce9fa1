/*
 * Maps the equipment drop table's columns to its record's fields.
 */
#include "data/master/EquipmentDrop.h"

namespace zorvan {

const RecordColumns<EquipmentDrop>& EquipmentDrop::Columns() {
    // A function-local static, so the returned reference stays valid between calls.
    static const RecordColumns<EquipmentDrop> columns{
        {"Id", &EquipmentDrop::Id},
        {"DropId", &EquipmentDrop::DropId},
        {"EquipmentId", &EquipmentDrop::EquipmentId},
        {"ChanceS", &EquipmentDrop::ChanceS},
        {"ChanceA", &EquipmentDrop::ChanceA},
        {"ChanceB", &EquipmentDrop::ChanceB},
    };
    return columns;
}

} // namespace zorvan
