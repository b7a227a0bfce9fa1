/*
 * Keeps one replaceable lookup function for the whole program; Get calls it, or returns the key
 * itself while none is installed or an empty one is set.
 */
#include "framework/TextLookup.h"

namespace zorvan::TextLookup {

namespace {

std::function<std::string(std::string_view)>& Source() {
    static std::function<std::string(std::string_view)> source;
    return source;
}

} // namespace

void SetSource(std::function<std::string(std::string_view key)> source) {
    Source() = std::move(source);
}

std::string Get(std::string_view key) {
    if (const auto& source = Source()) {
        return source(key);
    }
    return std::string(key);
}

} // namespace zorvan::TextLookup
