/*
 * Makes battle keys, encrypts and decrypts with them using AES-128 in CBC mode, and converts
 * between bytes and hex text. Both directions share `Run`, which reports failure as an empty
 * optional: `Decrypt` passes that on to its caller, while `Encrypt` throws.
 */
#include "server/game/BattleKeys.h"

#include "server/base/Secrets.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace zorvan::BattleKeys {

namespace {

constexpr size_t KeyBytes = 16;

// Lets `unique_ptr` release the OpenSSL context on each early return in `Run`.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

std::optional<std::string> Run(std::string_view key, std::string_view input, bool encrypt) {
    if (key.size() != KeyBytes) {
        return std::nullopt;
    }
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
    const auto* raw = reinterpret_cast<const unsigned char*>(key.data());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, raw, raw, encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Padding can add up to one block of 16 bytes, so the buffer has that much spare. Encrypting
    // 16 bytes gives 32: the update writes 16 and the final step a full block of padding. When
    // decrypting, the final step fails on bad padding.
    std::string output(input.size() + KeyBytes, '\0');
    int written = 0;
    int last = 0;
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &last) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<size_t>(written + last));
    return output;
}

int Nibble(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

// The key has to be 16 raw bytes, or 32 hex digits before conversion, to pass the length check in
// `Run`.
std::string NewKey() {
    return FromHex(Secrets::RandomHex(KeyBytes));
}

std::optional<std::string> Decrypt(std::string_view key, std::string_view cipherText) {
    return Run(key, cipherText, false);
}

std::string Encrypt(std::string_view key, std::string_view plainText) {
    std::optional<std::string> sealed = Run(key, plainText, true);
    if (!sealed) {
        throw std::invalid_argument("a battle key has 16 bytes");
    }
    return *sealed;
}

std::string ToHex(std::string_view bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (char c : bytes) {
        // A plain `char` may be negative, which would index outside the digits; as unsigned, 0xAB
        // gives 10 and 11, so "ab".
        auto value = static_cast<unsigned char>(c);
        hex += Digits[value >> 4];
        hex += Digits[value & 15];
    }
    return hex;
}

// One character that is no hex digit empties the whole result. "2F" gives 2 * 16 + 15 = 47, and
// lower case reads the same.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        int high = Nibble(hex[i]);
        int low = Nibble(hex[i + 1]);
        if (high < 0 || low < 0) {
            return {};
        }
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

} // namespace zorvan::BattleKeys
