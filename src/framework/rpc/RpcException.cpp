/*
 * Formats the what() text from the detail before the detail is moved into its member.
 */
#include "framework/rpc/RpcException.h"

#include <fmt/format.h>

namespace zorvan {

RpcException::RpcException(int statusCode, std::string detail)
    : std::runtime_error(fmt::format("Status(StatusCode={}, Detail=\"{}\")", statusCode, detail)),
      statusCode(statusCode), detail(std::move(detail)) {}

} // namespace zorvan
