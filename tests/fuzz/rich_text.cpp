// Player-chosen names and downloaded texts reach rich-text labels: no tag, broken or unknown, may do harm.

#include "engine/text/RichText.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    zorvan::RichText::Parse(text, true);
    zorvan::RichText::Parse(text, false);
    return 0;
}
