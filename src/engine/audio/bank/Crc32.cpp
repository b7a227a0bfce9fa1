/*
 * Computes the checksum bytewise, with a table built at compile time that holds the effect of
 * eight bit steps for each byte value.
 */
#include "engine/audio/bank/Crc32.h"

#include <array>

namespace zorvan {

namespace {

constexpr std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit) {
            value = (value & 1) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
        }
        table[i] = value;
    }
    return table;
}

constexpr auto table = MakeTable();

} // namespace

uint32_t Crc32(const void* data, size_t size, uint32_t previous) {
    // Undoes the final inversion of the previous call, so that checksumming "ab" and then "c"
    // equals checksumming "abc".
    uint32_t crc = ~previous;
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    }
    return ~crc;
}

} // namespace zorvan
