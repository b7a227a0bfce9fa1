/*
 * Maps the drop table's columns to its record.
 */
#include "data/master/ItemDrop.h"

namespace zorvan {

const RecordColumns<ItemDrop>& ItemDrop::Columns() {
    // Each chance column has a count column with the same suffix; keep each name beside its own
    // member, since swapped `int32_t` members would still compile.
    static const RecordColumns<ItemDrop> columns{
        {"Id", &ItemDrop::Id},
        {"DropId", &ItemDrop::DropId},
        {"AwardBox", &ItemDrop::AwardBox},
        {"ItemType", &ItemDrop::ItemType},
        {"ItemId", &ItemDrop::ItemId},
        {"ChanceS", &ItemDrop::ChanceS},
        {"NumS", &ItemDrop::NumS},
        {"ChanceA", &ItemDrop::ChanceA},
        {"NumA", &ItemDrop::NumA},
        {"ChanceB", &ItemDrop::ChanceB},
        {"NumB", &ItemDrop::NumB},
    };
    return columns;
}

} // namespace zorvan
