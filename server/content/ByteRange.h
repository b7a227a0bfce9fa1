#pragma once

#include <cstdint>
#include <string_view>

namespace zorvan {

/// What a request's "Range" header asks of a file of `size` bytes. One range of the unit "bytes" is served:
/// "first-last" (a last past the end stops at the end), "first-" and the suffix "-count" (the whole file when it
/// is shorter). A range that starts at or past the end, a suffix of 0 and any range of an empty file cannot be
/// served. A header of another unit, of several ranges, or that does not read, is ignored, which leaves the whole
/// file; a number too long for 64 bits counts as the largest one.
struct ByteRange {
    enum class Kind { Whole, Part, Unsatisfiable };

    static ByteRange Read(std::string_view header, uint64_t size);

    Kind kind = Kind::Whole;
    uint64_t first = 0;
    uint64_t length = 0;
};

} // namespace zorvan
