/*
 * Ties each column name of the table to its record field, the inherited `Id` included.
 */
#include "data/master/AircraftSkin.h"

namespace zorvan {

const RecordColumns<AircraftSkin>& AircraftSkin::Columns() {
    static const RecordColumns<AircraftSkin> columns{
        {"Id", &AircraftSkin::Id},
        {"Skeleton", &AircraftSkin::Skeleton},
        {"Skin", &AircraftSkin::Skin},
    };
    return columns;
}

} // namespace zorvan
