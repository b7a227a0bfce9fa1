/*
 * Binds the four columns of a music row to fields, in one list that callers share.
 */
#include "data/master/BGM.h"

namespace zorvan {

const RecordColumns<BGM>& BGM::Columns() {
    static const RecordColumns<BGM> columns{
        {"Id", &BGM::Id},
        {"FileName", &BGM::FileName},
        {"Type", &BGM::Type},
        {"Condition", &BGM::Condition},
    };
    return columns;
}

} // namespace zorvan
