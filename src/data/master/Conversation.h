#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string_view>

namespace zorvan {

/// A conversation between the secretary and the show girl (`Id` is the conversation id).
struct Conversation : BaseData {
    int32_t ZazudavId = 0;
    int32_t ShowgirlId = 0;
    bool HasVoice = false;

    static constexpr std::string_view TableName = "Conversation";
    static const RecordColumns<Conversation>& Columns();
};

} // namespace zorvan
