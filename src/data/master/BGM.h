#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"
#include "framework/SoundDefine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// One background music row: a cue by scene kind, from a main-story progress on.
struct BGM : BaseData {
    std::string FileName;
    SoundDefine::eBGMType Type = SoundDefine::eBGMType::Defualt;
    int32_t Condition = 0;

    static constexpr std::string_view TableName = "BGM";
    static const RecordColumns<BGM>& Columns();
};

} // namespace zorvan
