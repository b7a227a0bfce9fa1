#pragma once

#include <stdexcept>
#include <string>

namespace zorvan {

/// A remote call that failed: the status code (a transport status below 1000, or one of the game server's result
/// codes) and the status detail.
class RpcException : public std::runtime_error {
public:
    RpcException(int statusCode, std::string detail);

    int StatusCode() const { return statusCode; }
    const std::string& Detail() const { return detail; }

private:
    int statusCode;
    std::string detail;
};

} // namespace zorvan
