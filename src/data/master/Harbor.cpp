/*
 * Maps the harbor table's columns to its record, with `Type` held as an `eHarborType`.
 */
#include "data/master/Harbor.h"

namespace zorvan {

const RecordColumns<Harbor>& Harbor::Columns() {
    static const RecordColumns<Harbor> columns{
        {"Id", &Harbor::Id},
        {"Name", &Harbor::Name},
        {"Description", &Harbor::Description},
        {"Type", &Harbor::Type},
    };
    return columns;
}

} // namespace zorvan
