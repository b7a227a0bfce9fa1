#pragma once

#include "core/Hash128.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct evp_md_ctx_st;

namespace zorvan {

using Bytes = std::vector<std::uint8_t>;

/// A cryptographic operation failed: wrong key or IV length, cipher text that is not whole blocks, bad padding, or
/// the system's random source failing.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Cryptography over OpenSSL.
namespace Crypto {

/// AES-128 in CBC mode with PKCS7 padding; the output is the cipher text alone, 16 x (floor(n / 16) + 1) bytes.
/// `key` and `iv` must be 16 bytes each. Throws `CryptoError`.
Bytes AesCbcEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                    std::span<const std::uint8_t> iv);
/// The inverse of `AesCbcEncrypt`, padding removed. Throws `CryptoError` for a wrong length or padding.
Bytes AesCbcDecrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                    std::span<const std::uint8_t> iv);

inline constexpr std::size_t SealKeyBytes = 32;

/// Authenticated encryption for data kept on the device: AES-256-GCM under a 32-byte key with a fresh random
/// 12-byte nonce. The result is nonce, cipher text and 16-byte tag; `context` is bound in without being stored.
Bytes Seal(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key, std::string_view context);
/// The plain text of `Seal`'s output; absent when it was changed, cut, or sealed under another key or context.
std::optional<Bytes> Unseal(std::span<const std::uint8_t> sealed, std::span<const std::uint8_t> key,
                            std::string_view context);

/// `count` bytes from the system's secure random source. Throws `CryptoError` when it fails.
Bytes RandomBytes(std::size_t count);

/// HMAC-SHA256 of `text` under `key`, as lower-case hexadecimal: the signature of a store receipt.
std::string HmacSha256Hex(std::string_view key, std::string_view text);

/// The content hash that names package versions: the first 128 bits of SHA-256, as `Hash128::FromBytes` reads them.
Hash128 ContentHash(std::span<const std::uint8_t> data);
Hash128 ContentHash(std::string_view data);

/// `ContentHash` fed in pieces, for files too large to hold.
class ContentHasher {
public:
    ContentHasher();
    ~ContentHasher();
    ContentHasher(const ContentHasher&) = delete;
    ContentHasher& operator=(const ContentHasher&) = delete;

    void Update(std::span<const std::uint8_t> data);
    void Update(std::string_view data);
    Hash128 Finish();

private:
    evp_md_ctx_st* context;
};

} // namespace Crypto
} // namespace zorvan
