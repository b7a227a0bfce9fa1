/*
 * Looks up reply headers by name and reads the announced body length out of them.
 */
#include "platform/HttpRequest.h"

#include <charconv>

namespace zorvan {
namespace {

// Folds only A to Z, independent of the locale: "ETag" equals "etag", while other bytes must match
// exactly.
bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
    for (const auto& [key, value] : entries) {
        if (EqualNoCase(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> HttpResponse::ContentLength() const {
    std::optional<std::string> text = headers.Get("Content-Length");
    if (!text || text->empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    // The number must fill the whole text: "1024" gives 1024, but "12 kb" stops after 12 and gives
    // nothing, as does a value too large for 64 bits.
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace zorvan
