/*
 * Maps the item table's columns to its record.
 */
#include "data/master/Item.h"

namespace zorvan {

const RecordColumns<Item>& Item::Columns() {
    // The strings are database column names, so renaming a field must leave them unchanged.
    static const RecordColumns<Item> columns{
        {"Id", &Item::Id},       {"Name", &Item::Name},     {"OfficeShow", &Item::OfficeShow},
        {"Type", &Item::Type},   {"Rarity", &Item::Rarity}, {"Description", &Item::Description},
        {"Limit", &Item::Limit},
    };
    return columns;
}

} // namespace zorvan
