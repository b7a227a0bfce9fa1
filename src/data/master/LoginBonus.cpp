/*
 * Maps the login bonus table's columns to its record.
 */
#include "data/master/LoginBonus.h"

namespace zorvan {

const RecordColumns<LoginBonus>& LoginBonus::Columns() {
    // `Id` is the row's own key and `TableId` the bonus table it belongs to; both the bonus kind
    // and the reward kind are enums.
    static const RecordColumns<LoginBonus> columns{
        {"Id", &LoginBonus::Id},
        {"Type", &LoginBonus::Type},
        {"TableId", &LoginBonus::TableId},
        {"ItemType", &LoginBonus::ItemType},
        {"ItemId", &LoginBonus::ItemId},
        {"Num", &LoginBonus::Num},
        {"StartTime", &LoginBonus::StartTime},
        {"EndTime", &LoginBonus::EndTime},
        {"Day", &LoginBonus::Day},
    };
    return columns;
}

} // namespace zorvan
