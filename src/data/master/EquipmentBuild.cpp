/*
 * Maps the columns of the equipment gacha pool table to the fields of its record.
 */
#include "data/master/EquipmentBuild.h"

namespace zorvan {

const RecordColumns<EquipmentBuild>& EquipmentBuild::Columns() {
    // Built once, on the first call, then shared.
    static const RecordColumns<EquipmentBuild> columns{
        {"Id", &EquipmentBuild::Id},
        {"GachaTableId", &EquipmentBuild::GachaTableId},
        {"EquipmentId", &EquipmentBuild::EquipmentId},
        {"ExhibitId", &EquipmentBuild::ExhibitId},
    };
    return columns;
}

} // namespace zorvan
