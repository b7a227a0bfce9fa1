#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// One background music row: a cue by scene kind, from a main-story progress on. `Type` holds the value of
/// the sound definitions' scene kind (0 default, 1 map, 2 battle, 3 story, 4 ship build, 5 equipment build,
/// 6 title, 7 admiral room, 8 event map).
struct BGM : BaseData {
    std::string FileName;
    int32_t Type = 0;
    int32_t Condition = 0;

    static constexpr std::string_view TableName = "BGM";
    static const RecordColumns<BGM>& Columns();
};

} // namespace zorvan
