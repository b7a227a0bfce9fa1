/*
 * Parses with protobuf, after checking that the size fits the int ParseFromArray takes, and clears
 * whatever a failed parse left behind.
 */
#include "protocol/Decode.h"

#include <limits>

namespace zorvan {

bool Decode(std::string_view bytes, google::protobuf::Message& message) {
    message.Clear();
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()) ||
        !message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        message.Clear();
        return false;
    }
    message.DiscardUnknownFields();
    return true;
}

} // namespace zorvan
