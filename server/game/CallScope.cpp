/*
 * Finds a request header by scanning the call's client metadata and copies its value out, or gives
 * nullopt when none matches.
 */
#include "server/game/CallScope.h"

#include <grpcpp/server_context.h>

namespace zorvan {

std::optional<std::string> CallScope::Header(std::string_view key) const {
    const auto& metadata = context.client_metadata();
    for (const auto& [name, value] : metadata) {
        if (std::string_view(name.data(), name.size()) == key) {
            return std::string(value.data(), value.size());
        }
    }
    return std::nullopt;
}

} // namespace zorvan
