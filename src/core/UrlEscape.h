#pragma once

#include <string>
#include <string_view>

namespace zorvan {

/// Percent-encoding of text that goes into an address, so that outside text cannot add path parts, queries or
/// fragments of its own.
namespace UrlEscape {

/// Everything but letters, digits and "-._~" is encoded, "/" included: for one path part or one query value.
std::string Component(std::string_view text);

/// Like `Component`, but "/" stays: for a relative path of several parts. Check the path with `SafePath` first.
std::string Path(std::string_view text);

} // namespace UrlEscape
} // namespace zorvan
