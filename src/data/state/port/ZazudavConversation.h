#pragma once

#include "engine/scene/Reflection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zorvan {

/// The lines of a two-ship conversation (the data asset "ConversationSerif/{0}" with the conversation id), said in
/// turn by the secretary and the show girl.
struct ZazudavConversation : CloneableData<ZazudavConversation> {
    enum class eSpeaker : int32_t { Zazudav = 0, Showgirl = 1 };

    struct Serif {
        /// The voice cue; its decimal text names the cue in the conversation's cue sheet.
        int32_t id = 0;
        std::string content;
        eSpeaker speaker = eSpeaker::Zazudav;
        static void Reflect(TypeBuilder<Serif>& type);
    };

    std::vector<Serif> serif;

    static void Reflect(TypeBuilder<ZazudavConversation>& type);
};

} // namespace zorvan
