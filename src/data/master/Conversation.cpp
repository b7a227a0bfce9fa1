/*
 * Binds the four columns of a conversation row to fields, three of its own and the inherited `Id`.
 */
#include "data/master/Conversation.h"

namespace zorvan {

const RecordColumns<Conversation>& Conversation::Columns() {
    static const RecordColumns<Conversation> columns{
        {"Id", &Conversation::Id},
        {"ZazudavId", &Conversation::ZazudavId},
        {"ShowgirlId", &Conversation::ShowgirlId},
        {"HasVoice", &Conversation::HasVoice},
    };
    return columns;
}

} // namespace zorvan
