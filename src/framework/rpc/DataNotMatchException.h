#pragma once

#include "framework/rpc/Metadata.h"

#include <exception>
#include <optional>
#include <string>

namespace zorvan {

/// The server named newer master data than the client has, before the game has started: the title flow fetches it.
class DataNotMatchException : public std::exception {
public:
    DataNotMatchException(std::optional<Metadata> headers, std::string appVersion, std::string masterVersion)
        : Headers(std::move(headers)), AppVersion(std::move(appVersion)), MasterVersion(std::move(masterVersion)) {}

    const char* what() const noexcept override { return "The server has another master data version."; }

    /// The response headers of the failed call.
    std::optional<Metadata> Headers;
    std::string AppVersion;
    /// The master data version the server named.
    std::string MasterVersion;
};

} // namespace zorvan
