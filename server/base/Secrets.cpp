/*
 * Makes random tokens, digests and password records. `HashPassword` writes a record of scheme,
 * iteration count, salt and hash; `VerifyPassword` takes these from the record, repeats the
 * derivation and compares with `SameText`. Both go through `Pbkdf2`, where a semaphore shared by
 * the whole process limits how many run at once.
 */
#include "server/base/Secrets.h"

#include "platform/Crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <semaphore>
#include <stdexcept>
#include <thread>
#include <vector>

namespace zorvan::Secrets {

namespace {

// Each record carries its own count, so a change here affects new records only. Another hash size
// would stop old records from matching, as the lengths would differ.
constexpr int PasswordIterations = 100000;
constexpr size_t PasswordHashBytes = 32;

std::string Hex(const unsigned char* data, size_t size) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        text += Digits[data[i] >> 4];
        text += Digits[data[i] & 15];
    }
    return text;
}

/// Password hashes take long on purpose; run all at once they would take every core from the other calls.
std::counting_semaphore<>& HashTurns() {
    // With 8 hardware threads, 4 hashes run at once. `hardware_concurrency` may return 0, and 1
    // also halves to 0, so at least one turn is kept.
    static std::counting_semaphore<> turns(std::max<std::ptrdiff_t>(1, std::thread::hardware_concurrency() / 2));
    return turns;
}

std::string Pbkdf2(std::string_view password, std::string_view salt, int iterations) {
    HashTurns().acquire();
    // Gives the turn back on the throw below as well; lost turns would in time block every hash.
    struct Release {
        ~Release() { HashTurns().release(); }
    } release;
    unsigned char out[PasswordHashBytes];
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), sizeof out, out) != 1) {
        throw std::runtime_error("PBKDF2 failed");
    }
    return Hex(out, sizeof out);
}

} // namespace

std::string RandomHex(size_t bytes) {
    Bytes data = Crypto::RandomBytes(bytes);
    return Hex(data.data(), data.size());
}

std::string RandomDigits(size_t count) {
    std::string digits;
    // Dropped bytes can make further rounds necessary. Byte 137 gives 7; the first digit is never
    // 0, so the text keeps its length when read as a number.
    while (digits.size() < count) {
        for (uint8_t byte : Crypto::RandomBytes(count)) {
            // 250 is the largest multiple of 10 below 256: dropping the rest keeps every digit equally likely.
            if (byte >= 250 || digits.size() == count || (digits.empty() && byte % 10 == 0)) {
                continue;
            }
            digits += static_cast<char>('0' + byte % 10);
        }
    }
    return digits;
}

std::string Sha256Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    return Hex(digest, size);
}

std::string HashPassword(std::string_view password) {
    std::string salt = RandomHex(16);
    // The salt is used as its 32 hex characters, not as the 16 bytes behind them, and
    // `VerifyPassword` does the same.
    return fmt::format("pbkdf2-sha256${}${}${}", PasswordIterations, salt, Pbkdf2(password, salt, PasswordIterations));
}

bool VerifyPassword(std::string_view password, std::string_view record) {
    constexpr std::string_view Prefix = "pbkdf2-sha256$";
    if (!record.starts_with(Prefix)) {
        return false;
    }
    record.remove_prefix(Prefix.size());
    size_t first = record.find('$');
    size_t second = first == std::string_view::npos ? first : record.find('$', first + 1);
    if (second == std::string_view::npos) {
        return false;
    }
    int iterations = 0;
    auto [end, error] = std::from_chars(record.data(), record.data() + first, iterations);
    // The count must fill its field: "100x" stops early and is refused.
    if (error != std::errc() || end != record.data() + first || iterations < 1) {
        return false;
    }
    std::string_view salt = record.substr(first + 1, second - first - 1);
    std::string_view hash = record.substr(second + 1);
    return SameText(Pbkdf2(password, salt, iterations), hash);
}

bool SameText(std::string_view a, std::string_view b) {
    // `CRYPTO_memcmp` takes the same time wherever the texts differ; it reads one length from
    // both, so the sizes are compared first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace zorvan::Secrets
