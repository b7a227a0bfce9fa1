/*
 * Percent-encodes text one byte at a time; both public functions share one loop and differ only in
 * whether "/" passes through.
 */
#include "core/UrlEscape.h"

namespace zorvan::UrlEscape {
namespace {

std::string Encode(std::string_view text, bool keepSlash) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where `char` is signed, bytes from 0x80 up are negative; without the cast `byte >> 4`
        // would index outside `hex`.
        auto byte = static_cast<unsigned char>(c);
        bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                     byte == '-' || byte == '.' || byte == '_' || byte == '~' || (keepSlash && byte == '/');
        if (plain) {
            out += c;
        } else {
            // High four bits first: a space, 0x20, becomes "%20".
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        }
    }
    return out;
}

} // namespace

std::string Component(std::string_view text) {
    return Encode(text, false);
}

std::string Path(std::string_view text) {
    return Encode(text, true);
}

} // namespace zorvan::UrlEscape
