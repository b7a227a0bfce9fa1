// Sound banks are downloaded: a cue sheet and its wave bank, split here at the first byte's share of the input.

#include "engine/audio/bank/CueSheetFile.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    size_t split = input.size() * data[0] / 255;
    std::string_view acb = input.substr(0, split);
    std::string_view awb = input.substr(split);
    zorvan::ParseCueSheet("fuzz.acb", acb, "fuzz.awb", &awb);
    zorvan::ParseCueSheet("fuzz.acb", input, "", nullptr);
    return 0;
}
