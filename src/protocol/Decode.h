#pragma once

#include <google/protobuf/message.h>

#include <string_view>

namespace zorvan {

/// Reads an encoded message into `message`, replacing what it held. Fields the message does not define, and known
/// numbers that arrive with another wire type, are dropped, so that writing the message again leaves them out.
/// Input that is no valid encoding (truncated, a malformed varint, a tag of 0, a length past the end) returns false
/// and leaves `message` cleared.
bool Decode(std::string_view bytes, google::protobuf::Message& message);

} // namespace zorvan
