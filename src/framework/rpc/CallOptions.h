#pragma once

#include "framework/CancellationSource.h"
#include "framework/rpc/Metadata.h"

#include <chrono>
#include <optional>

namespace zorvan {

/// How one call is made: its request headers, its deadline and the token that cancels it.
struct CallOptions {
    std::optional<Metadata> headers;
    std::chrono::system_clock::time_point deadline = std::chrono::system_clock::time_point::max();
    CancellationToken cancellationToken;
};

} // namespace zorvan
