#pragma once

#include "platform/Crypto.h"

#include <string_view>

namespace zorvan {

/// AES-128 in CBC mode with PKCS7 padding, the key doubling as the IV, as the server expects for the battle
/// record. Keys must be 16 bytes; cipher text must be whole blocks with valid padding. Throws `CryptoError`.
class CryptoAES {
public:
    /// The cipher text alone: 16 x (floor(n / 16) + 1) bytes.
    static Bytes Encrypt(std::span<const std::uint8_t> src, std::span<const std::uint8_t> key);
    /// Both texts as UTF-8.
    static Bytes Encrypt(std::string_view src, std::string_view key);
    static Bytes Decrypt(std::span<const std::uint8_t> src, std::span<const std::uint8_t> key);
};

} // namespace zorvan
