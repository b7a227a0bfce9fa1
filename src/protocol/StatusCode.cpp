/*
 * Casts between grpc::Status and plain numbers without a range check, so codes outside the grpc
 * enum pass through.
 */
#include "protocol/StatusCode.h"

namespace zorvan {

int StatusCodeOf(const grpc::Status& status) {
    return static_cast<int>(status.error_code());
}

grpc::Status StatusWithCode(int code, std::string message) {
    return grpc::Status(static_cast<grpc::StatusCode>(code), std::move(message));
}

} // namespace zorvan
