#pragma once

#include <cstddef>
#include <cstdint>

namespace zorvan {

/// The common CRC-32 (reflected polynomial 0xEDB88320), as zip and PNG use it. Pass the previous result to
/// continue over several pieces.
uint32_t Crc32(const void* data, size_t size, uint32_t previous = 0);

} // namespace zorvan
