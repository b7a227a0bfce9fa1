/*
 * Feeds a file through OpenSSL's SHA-256 in 64 KiB pieces, so memory use does not grow with the
 * file, and writes the 32 digest bytes as 64 hex digits.
 */
#include "server/base/FileDigest.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>

namespace zorvan {

std::optional<std::string> FileDigest(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) {
        return std::nullopt;
    }
    char buffer[1 << 16];
    while (file) {
        file.read(buffer, sizeof buffer);
        // The last read usually comes up short and sets the fail bit, yet its `gcount` bytes
        // belong to the digest.
        if (file.gcount() > 0 && EVP_DigestUpdate(context.get(), buffer, static_cast<size_t>(file.gcount())) != 1) {
            return std::nullopt;
        }
    }
    // The loop ends on end of file and on a read error alike; only the error sets the bad bit.
    if (file.bad()) {
        return std::nullopt;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &size) != 1) {
        return std::nullopt;
    }
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < size; ++i) {
        text += Digits[digest[i] >> 4];
        text += Digits[digest[i] & 15];
    }
    return text;
}

} // namespace zorvan
