/*
 * Builds the exceptions for failed requests, copying the request's details into fields beside the
 * message.
 */
#include "framework/loader/NetworkException.h"

#include <fmt/format.h>

namespace zorvan::J {

// The request must not be null: the message is formatted from it before any field is set.
NetworkException::NetworkException(std::shared_ptr<WebRequest> request)
    : std::runtime_error(fmt::format("{} [{}] {}", request->Error(), request->Method(), request->Url())),
      Request(request), Error(request->Error()), Method(request->Method()), Url(request->Url()) {}

// A 404 reply to a GET reads "HTTP404 [GET] " and then the address.
HttpException::HttpException(std::shared_ptr<WebRequest> request)
    : std::runtime_error(fmt::format("HTTP{} [{}] {}", request->ResponseCode(), request->Method(), request->Url())),
      Request(request), ResponseCode(request->ResponseCode()), Method(request->Method()), Url(request->Url()) {}

} // namespace zorvan::J
