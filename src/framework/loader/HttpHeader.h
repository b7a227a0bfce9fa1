/*
 * Spells the HTTP header names in one place for the code that sets and reads them, as views of
 * string literals that stay valid for the whole run.
 */
#pragma once

#include <string_view>

namespace zorvan::J::Internal::HttpHeader {

inline constexpr std::string_view ContentLength = "Content-Length";
inline constexpr std::string_view ETag = "ETag";
inline constexpr std::string_view LastModified = "Last-Modified";
inline constexpr std::string_view IfModifiedSince = "If-Modified-Since";
inline constexpr std::string_view IfNoneMatch = "If-None-Match";

} // namespace zorvan::J::Internal::HttpHeader
