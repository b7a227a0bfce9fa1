/*
 * Maps the expedition table's columns to its record, including the availability flag inherited
 * from the base.
 */
#include "data/master/Expedition.h"

namespace zorvan {

const RecordColumns<Expedition>& Expedition::Columns() {
    // `MasterDataWithAvailableFlag` filters whole-table reads by the `IsAvailable` column but
    // tests the loaded field when it reads a single id, so the flag must stay mapped here.
    static const RecordColumns<Expedition> columns{
        {"Id", &Expedition::Id},
        {"IsAvailable", &Expedition::IsAvailable},
        {"HarborId", &Expedition::HarborId},
        {"Name", &Expedition::Name},
        {"DependentBattleId", &Expedition::DependentBattleId},
        {"Time", &Expedition::Time},
        {"ConditionId", &Expedition::ConditionId},
        {"BaseGp", &Expedition::BaseGp},
        {"BaseAp", &Expedition::BaseAp},
        {"BaseCoin", &Expedition::BaseCoin},
        {"BaseExp", &Expedition::BaseExp},
        {"MegaRate", &Expedition::MegaRate},
        {"BaseDropId", &Expedition::BaseDropId},
        {"ExtraIcon", &Expedition::ExtraIcon},
        {"StartTime", &Expedition::StartTime},
        {"EndTime", &Expedition::EndTime},
    };
    return columns;
}

} // namespace zorvan
