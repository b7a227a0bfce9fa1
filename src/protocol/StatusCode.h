#pragma once

#include <grpcpp/support/status.h>

#include <string>

namespace zorvan {

/// The code of a finished call as a plain number: the transport's codes below 1000, the game server's result codes
/// from 1000 upward (1001 to 14001, and 1000000 for a client or master database that is out of date). Result codes
/// lie outside grpc::StatusCode, so read a status through this at once and keep the number, not the status.
int StatusCodeOf(const grpc::Status& status);

/// A status that carries `code`, a result code of the game included.
grpc::Status StatusWithCode(int code, std::string message = {});

} // namespace zorvan
