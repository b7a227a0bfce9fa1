/*
 * Registers the fields of a conversation and of its lines under the names by which reflection
 * knows them.
 */
#include "data/state/port/ZazudavConversation.h"

namespace zorvan {

void ZazudavConversation::Serif::Reflect(TypeBuilder<Serif>& type) {
    type.Field("id", &Serif::id).Field("content", &Serif::content).Field("speaker", &Serif::speaker);
}

void ZazudavConversation::Reflect(TypeBuilder<ZazudavConversation>& type) {
    type.Field("serif", &ZazudavConversation::serif);
}

} // namespace zorvan
