/*
 * Passes text or byte input straight to the platform's AES-CBC calls, adding no checks of its own.
 */
#include "framework/CryptoAES.h"

namespace zorvan {

namespace {

// Borrows the text without copying, so the span is valid only while the text lives.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

Bytes CryptoAES::Encrypt(std::span<const std::uint8_t> src, std::span<const std::uint8_t> key) {
    return Crypto::AesCbcEncrypt(src, key, key);
}

Bytes CryptoAES::Encrypt(std::string_view src, std::string_view key) {
    return Encrypt(AsBytes(src), AsBytes(key));
}

Bytes CryptoAES::Decrypt(std::span<const std::uint8_t> src, std::span<const std::uint8_t> key) {
    return Crypto::AesCbcDecrypt(src, key, key);
}

} // namespace zorvan
