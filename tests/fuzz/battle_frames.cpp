// Frames come from the room relay straight into the simulation. The input is a run of frames, each a length byte
// and that many bytes of a frame; what decodes is played into a short sample battle.

#include "sample/BattleRun.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<zorvan::RecordedInput> inputs;
    size_t at = 0;
    for (int frame = 0; at < size; ++frame) {
        size_t length = data[at++];
        if (length > size - at) {
            break;
        }
        proto::GameFrame decoded;
        if (decoded.ParseFromArray(data + at, static_cast<int>(length))) {
            for (const proto::UserInput& input : decoded.inputs()) {
                inputs.push_back({frame, input});
            }
        }
        at += length;
    }
    static const zorvan::ContentFolder content(ZORVAN_BATTLE_CONTENT);
    zorvan::RunOptions options;
    options.maxFrames = 150;
    options.replay = &inputs;
    zorvan::RunBattle(content, options);
    return 0;
}
