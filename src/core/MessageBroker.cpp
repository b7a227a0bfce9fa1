/*
 * Closes the broker once, completing its channels from a copy of the list.
 */
#include "core/MessageBroker.h"

#include <vector>

namespace zorvan {

MessageBroker::MessageBroker() : state(std::make_shared<State>()) {}

MessageBroker::~MessageBroker() {
    Dispose();
}

void MessageBroker::Dispose() const {
    // Keeps the state alive if a receiver destroys the broker while being completed.
    auto live = state;
    if (live->disposed)
        return;
    live->disposed = true;
    std::vector<std::shared_ptr<State::HolderBase>> closing;
    for (auto& [type, holder] : live->channels)
        closing.push_back(holder);
    live->channels.clear();
    for (auto& holder : closing)
        holder->Complete();
}

} // namespace zorvan
