/*
 * Maps the package table's columns to its record, one row for each content line.
 */
#include "data/master/ItemPackage.h"

namespace zorvan {

const RecordColumns<ItemPackage>& ItemPackage::Columns() {
    // `Id` identifies the row while `PackageId` is shared by the lines of one package, so the two
    // are not interchangeable.
    static const RecordColumns<ItemPackage> columns{
        {"Id", &ItemPackage::Id},         {"PackageId", &ItemPackage::PackageId},
        {"Rarity", &ItemPackage::Rarity}, {"Title", &ItemPackage::Title},
        {"Icon", &ItemPackage::Icon},     {"ItemType", &ItemPackage::ItemType},
        {"ItemId", &ItemPackage::ItemId}, {"Num", &ItemPackage::Num},
        {"Desc", &ItemPackage::Desc},
    };
    return columns;
}

} // namespace zorvan
