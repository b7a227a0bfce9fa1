#pragma once

#include <grpcpp/support/status_code_enum.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zorvan {

class Database;

/// A refused call: the status code to answer with (a transport code or one of `ResultCode`), the detail text, and
/// the response headers that explain it ("ban", "appver", "dataver"). Thrown by a call's rules; the call's
/// transaction is rolled back.
class GameError : public std::runtime_error {
public:
    GameError(int code, const std::string& message, std::vector<std::pair<std::string, std::string>> headers = {})
        : std::runtime_error(message), code(code), headers(std::move(headers)) {}
    GameError(grpc::StatusCode code, const std::string& message) : GameError(static_cast<int>(code), message) {}

    int code;
    std::vector<std::pair<std::string, std::string>> headers;
    /// What the refusal itself changes, kept in a transaction of its own after the call's was rolled back: a
    /// sortie whose time ran out ends with the refusal that reports it.
    std::function<void(Database&)> keep;
};

} // namespace zorvan
