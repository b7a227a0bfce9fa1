/*
 * Maps the growth table; curve 2 at level 50 is `Id` 20050.
 */
#include "data/master/Growth.h"

namespace zorvan {

const RecordColumns<Growth>& Growth::Columns() {
    static const RecordColumns<Growth> columns{
        {"Id", &Growth::Id},
        {"Value", &Growth::Value},
    };
    return columns;
}

} // namespace zorvan
