#pragma once

#include "data/TextId.h"

#include <array>
#include <string_view>

namespace zorvan {

struct BuiltInText {
    std::string_view key;
    std::string_view text;
};

/// The built-in texts in `TextId` order, one per key.
const std::array<BuiltInText, TextIdCount>& BuiltInTexts();

} // namespace zorvan
