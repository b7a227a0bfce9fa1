#pragma once

#include <google/protobuf/message.h>

#include <string>
#include <string_view>

namespace zorvan {

class CallScope;

/// The answers of calls that pay or grant, kept under the request id the client sends with each of them in the
/// header "requestid". A retry of a call whose answer was lost repeats that id, and gets the kept answer instead of
/// paying or granting again. A call without an id is never answered from here.
namespace Replies {

/// A message as text for the state database, and back; false when the text is not one.
std::string Encode(const google::protobuf::Message& message);
bool Decode(const std::string& text, google::protobuf::Message& message);

/// Fills `reply` with the answer kept for the caller's request id and returns true; false when there is none.
bool Find(CallScope& scope, std::string_view method, google::protobuf::Message& reply);
/// Keeps `reply` under the caller's request id, in the call's transaction.
void Keep(CallScope& scope, std::string_view method, const google::protobuf::Message& reply);

} // namespace Replies

} // namespace zorvan
