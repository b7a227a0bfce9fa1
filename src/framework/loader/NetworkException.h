#pragma once

#include "framework/loader/WebRequest.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace zorvan::J {

/// A request that got no complete reply: "{error} [{method}] {address}".
class NetworkException : public std::runtime_error {
public:
    explicit NetworkException(std::shared_ptr<WebRequest> request);

    std::shared_ptr<WebRequest> Request;
    std::string Error;
    std::string Method;
    std::string Url;
};

/// A request answered with an error status: "HTTP{code} [{method}] {address}".
class HttpException : public std::runtime_error {
public:
    explicit HttpException(std::shared_ptr<WebRequest> request);

    std::shared_ptr<WebRequest> Request;
    std::int64_t ResponseCode;
    std::string Method;
    std::string Url;
};

/// A required argument was missing; the message names it.
class ArgumentNullException : public std::invalid_argument {
public:
    explicit ArgumentNullException(const std::string& name)
        : std::invalid_argument("Value cannot be null. Parameter name: " + name) {}
};

/// Data that cannot be what it claims to be, such as a package that does not open.
class InvalidDataException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zorvan::J
