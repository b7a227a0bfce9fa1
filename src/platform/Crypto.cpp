/*
 * Wraps OpenSSL for block encryption, sealed data, random bytes, keyed signatures and content
 * hashes. The two CBC functions share one routine that differs only by a direction flag, while
 * `Seal` and `Unseal` must agree on the same byte layout. Both `ContentHash` forms run through a
 * `ContentHasher`, so whole and piecewise hashing give the same value. Failures are thrown as
 * `CryptoError`, except that `Unseal` returns an empty optional for data it cannot verify.
 */
#include "platform/Crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>

namespace zorvan::Crypto {
namespace {

// Lets a `unique_ptr` free the cipher context on every way out, the throws included.
struct CipherDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

// Sealed data is laid out as nonce, cipher text, tag. Five bytes of plain text become 33: the
// nonce at 0 to 11, the cipher text at 12 to 16 and the tag at 17 to 32. Changing either size
// makes data sealed earlier unreadable.
constexpr std::size_t NonceBytes = 12;
constexpr std::size_t TagBytes = 16;

CipherContext NewContext() {
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) {
        throw CryptoError("out of memory for a cipher");
    }
    return context;
}

// OpenSSL's update calls take an `int` length, so larger sizes are refused before the cast. The
// margin of 64 keeps sums such as input plus one block of padding within an `int`.
int Length(std::size_t size) {
    if (size > static_cast<std::size_t>(INT32_MAX - 64)) {
        throw CryptoError("input too large");
    }
    return static_cast<int>(size);
}

Bytes Cbc(std::span<const std::uint8_t> input, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
          bool encrypt) {
    if (key.size() != 16) {
        throw CryptoError("AES-128 needs a key of 16 bytes");
    }
    if (iv.size() != 16) {
        throw CryptoError("AES-CBC needs an initialisation vector of 16 bytes");
    }
    // Empty cipher text passes this check, since 0 is a multiple of 16, but fails in the final
    // call below, because padded output has at least one block.
    if (!encrypt && input.size() % 16 != 0) {
        throw CryptoError("cipher text is not a whole number of blocks");
    }
    CipherContext context = NewContext();
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        throw CryptoError("AES-128-CBC could not start");
    }
    // Padding adds 1 to 16 bytes, so one spare block is enough. For 20 bytes of plain text the
    // buffer has 36, the update writes 16, the final call writes 16 more, and the resize below
    // leaves 32.
    Bytes output(input.size() + 16);
    int written = 0;
    int last = 0;
    // When decrypting, the update holds back the last block so that the final call can check and
    // strip its padding. The final call therefore writes behind the `written` bytes.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), Length(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        throw CryptoError(encrypt ? "AES-128-CBC encryption failed" : "AES-128-CBC: bad padding");
    }
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

Bytes AesCbcEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                    std::span<const std::uint8_t> iv) {
    return Cbc(plain, key, iv, true);
}

Bytes AesCbcDecrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                    std::span<const std::uint8_t> iv) {
    return Cbc(cipher, key, iv, false);
}

Bytes Seal(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key, std::string_view context) {
    if (key.size() != SealKeyBytes) {
        throw CryptoError("sealing needs a key of 32 bytes");
    }
    // Each call draws a new nonce, because GCM loses its protection when a nonce repeats under the
    // same key. The resize keeps these 12 bytes in front and makes room for the rest.
    Bytes out = RandomBytes(NonceBytes);
    out.resize(NonceBytes + plain.size() + TagBytes);
    CipherContext cipher = NewContext();
    int written = 0;
    int last = 0;
    std::span<const std::uint8_t> aad = AsBytes(context);
    // The order matters: cipher first, then nonce length, then key and nonce. The context goes in
    // with a null output, so it is authenticated but not written, and must come before the plain
    // text. The tag exists only after the final call.
    if (EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_IVLEN, NonceBytes, nullptr) != 1 ||
        EVP_EncryptInit_ex(cipher.get(), nullptr, nullptr, key.data(), out.data()) != 1 ||
        EVP_EncryptUpdate(cipher.get(), nullptr, &written, aad.data(), Length(aad.size())) != 1 ||
        EVP_EncryptUpdate(cipher.get(), out.data() + NonceBytes, &written, plain.data(), Length(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(cipher.get(), out.data() + NonceBytes + written, &last) != 1 ||
        EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, TagBytes, out.data() + NonceBytes + plain.size()) !=
            1) {
        throw CryptoError("sealing failed");
    }
    return out;
}

std::optional<Bytes> Unseal(std::span<const std::uint8_t> sealed, std::span<const std::uint8_t> key,
                            std::string_view context) {
    // A wrong key length or data too short to hold nonce and tag counts as not openable and does
    // not throw. The shortest accepted input is 28 bytes, which is sealed empty plain text.
    if (key.size() != SealKeyBytes || sealed.size() < NonceBytes + TagBytes) {
        return std::nullopt;
    }
    std::size_t size = sealed.size() - NonceBytes - TagBytes;
    Bytes plain(size);
    CipherContext cipher = NewContext();
    int written = 0;
    int last = 0;
    std::span<const std::uint8_t> aad = AsBytes(context);
    // Copied because the OpenSSL control call takes a non-const pointer, while `sealed` is
    // read-only.
    Bytes tag(sealed.end() - TagBytes, sealed.end());
    // The tag must be set before the final call, which compares it. By then `plain` is already
    // filled, so it may be handed out only after that call succeeds; a different context fails
    // there too.
    if (EVP_DecryptInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_IVLEN, NonceBytes, nullptr) != 1 ||
        EVP_DecryptInit_ex(cipher.get(), nullptr, nullptr, key.data(), sealed.data()) != 1 ||
        EVP_DecryptUpdate(cipher.get(), nullptr, &written, aad.data(), Length(aad.size())) != 1 ||
        EVP_DecryptUpdate(cipher.get(), plain.data(), &written, sealed.data() + NonceBytes, Length(size)) != 1 ||
        EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, TagBytes, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(cipher.get(), plain.data() + written, &last) != 1) {
        return std::nullopt;
    }
    return plain;
}

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    if (count > 0 && RAND_bytes(bytes.data(), Length(count)) != 1) {
        throw CryptoError("the secure random source failed");
    }
    return bytes;
}

Hash128 ContentHash(std::span<const std::uint8_t> data) {
    ContentHasher hasher;
    hasher.Update(data);
    return hasher.Finish();
}

Hash128 ContentHash(std::string_view data) {
    return ContentHash(AsBytes(data));
}

std::string HmacSha256Hex(std::string_view key, std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length)) {
        throw CryptoError("HMAC-SHA256 failed");
    }
    // Each byte gives two digits, high half first: 0xaf becomes "af". The 32 bytes of the digest
    // make 64 characters.
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(digits[digest[i] >> 4]);
        hex.push_back(digits[digest[i] & 0xf]);
    }
    return hex;
}

ContentHasher::ContentHasher() : context(EVP_MD_CTX_new()) {
    if (!context || EVP_DigestInit_ex(context, EVP_sha256(), nullptr) != 1) {
        // The destructor does not run when a constructor throws, so the context is freed here.
        // Freeing null does nothing.
        EVP_MD_CTX_free(context);
        throw CryptoError("SHA-256 could not start");
    }
}

ContentHasher::~ContentHasher() {
    EVP_MD_CTX_free(context);
}

void ContentHasher::Update(std::span<const std::uint8_t> data) {
    if (EVP_DigestUpdate(context, data.data(), data.size()) != 1) {
        throw CryptoError("SHA-256 failed");
    }
}

void ContentHasher::Update(std::string_view data) {
    Update(AsBytes(data));
}

Hash128 ContentHasher::Finish() {
    std::uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(context, digest, &size) != 1 || size < 16) {
        throw CryptoError("SHA-256 failed");
    }
    // Starts a new hash in the same context, so the hasher can take other data after `Finish`. The
    // digest is already copied out; its first 16 bytes form the result.
    EVP_DigestInit_ex(context, EVP_sha256(), nullptr);
    return Hash128::FromBytes(std::span<const std::uint8_t, 16>(digest, 16));
}

} // namespace zorvan::Crypto
