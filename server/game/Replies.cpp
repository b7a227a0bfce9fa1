/*
 * Turns a call's answer into hex text, stores it in call_replies by player and request id, and
 * reads it back for a repeated call. Find and Keep take the id from the same header and do nothing
 * without one. A handler calls Find first, does its work only on false, and ends with Keep under
 * the same method name.
 */
#include "server/game/Replies.h"

#include "platform/Database.h"
#include "server/game/CallScope.h"
#include "server/game/GameError.h"

#include <fmt/format.h>

#include <string>

namespace zorvan::Replies {

namespace {

// An id is the client's own random token; anything longer is not one.
constexpr size_t MaxIdLength = 64;
// Answers older than this are dropped when new ones are kept: a retry comes within minutes.
constexpr int64_t KeepSeconds = 7 * 86400;

std::string Hex(const std::string& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // The unsigned type matters: a signed byte of 0x80 or more would shift to a negative index.
    for (unsigned char c : bytes) {
        hex.push_back(digits[c >> 4]);
        hex.push_back(digits[c & 0xf]);
    }
    return hex;
}

std::string Unhex(const std::string& hex) {
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    // Checks nothing itself, since Decode lets only lowercase hex of even length through: "3f"
    // gives 3 * 16 + 15 = 63.
    auto value = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<char>(value(hex[i]) * 16 + value(hex[i + 1])));
    }
    return bytes;
}

std::string RequestId(const CallScope& scope) {
    std::string id = scope.Header("requestid").value_or("");
    if (id.size() > MaxIdLength) {
        throw GameError(grpc::StatusCode::INVALID_ARGUMENT, "the request id is too long");
    }
    return id;
}

} // namespace

std::string Encode(const google::protobuf::Message& message) {
    return Hex(message.SerializeAsString());
}

bool Decode(const std::string& text, google::protobuf::Message& message) {
    return text.size() % 2 == 0 && text.find_first_not_of("0123456789abcdef") == std::string::npos &&
           message.ParseFromString(Unhex(text));
}

bool Find(CallScope& scope, std::string_view method, google::protobuf::Message& reply) {
    std::string id = RequestId(scope);
    if (id.empty()) {
        return false;
    }
    DatabaseStatement read =
        scope.db.Prepare("SELECT method, reply FROM call_replies WHERE player_id = ? AND request_id = ?");
    read.Bind(1, scope.player).Bind(2, id);
    if (!read.Step()) {
        return false;
    }
    // Without this check the bytes of one message type could parse as another and fill the reply
    // with wrong fields.
    if (read.Text(0) != method) {
        throw GameError(grpc::StatusCode::INVALID_ARGUMENT, fmt::format("request id {} belongs to another call", id));
    }
    // Returning false here would make the handler do its work a second time.
    if (!Decode(read.Text(1), reply)) {
        throw GameError(grpc::StatusCode::INTERNAL, "a kept answer does not read");
    }
    return true;
}

void Keep(CallScope& scope, std::string_view method, const google::protobuf::Message& reply) {
    std::string id = RequestId(scope);
    if (id.empty()) {
        return;
    }
    // Only this player's rows go, and one exactly seven days old still stays.
    DatabaseStatement prune = scope.db.Prepare("DELETE FROM call_replies WHERE player_id = ? AND created_at < ?");
    prune.Bind(1, scope.player).Bind(2, scope.now - KeepSeconds);
    prune.Step();
    DatabaseStatement keep = scope.db.Prepare(
        "INSERT INTO call_replies (player_id, request_id, method, reply, created_at) VALUES (?, ?, ?, ?, ?)");
    keep.Bind(1, scope.player).Bind(2, id).Bind(3, std::string(method)).Bind(4, Encode(reply)).Bind(5, scope.now);
    keep.Step();
}

} // namespace zorvan::Replies
