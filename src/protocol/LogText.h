#pragma once

#include <google/protobuf/message.h>

#include <string>

namespace zorvan {

/// A message as one line for the log. Every text or byte field named `Password`, `Token`, `SessionToken`, `Secret`
/// or `Key`, at any depth, shows as "***" when it holds anything, so that no credential or battle key is written
/// out. Use this, never the message's own text forms, wherever a message reaches the log.
std::string LogText(const google::protobuf::Message& message);

} // namespace zorvan
