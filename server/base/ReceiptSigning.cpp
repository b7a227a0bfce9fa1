/*
 * Makes, keeps and uses an Ed25519 key through OpenSSL. `LoadOrCreate` and `Generate` build a
 * signer around a key, `Sign` turns text into a Base64 signature, and `Valid` checks one with only
 * the PEM from `PublicKeyPem`. Outside `Key`, OpenSSL objects are freed by hand, so a new early
 * return or throw must come after the frees.
 */
#include "server/base/ReceiptSigning.h"

#include "core/AtomicFile.h"
#include "server/base/PrivateFiles.h"

#include <fmt/format.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <stdexcept>
#include <vector>

namespace zorvan {

// Owns the OpenSSL key. `EVP_PKEY_free` accepts null, so a `Key` that was never filled can be
// destroyed; a copy would free the same key twice.
struct ReceiptSigner::Key {
    EVP_PKEY* pkey = nullptr;
    ~Key() { EVP_PKEY_free(pkey); }
};

namespace {

std::string Base64(const unsigned char* data, size_t size) {
    // Three bytes become four characters, and `EVP_EncodeBlock` adds a NUL, hence the extra byte.
    // A 64-byte signature needs 4 * 22 + 1 = 89 bytes and yields 88 characters.
    std::string out(4 * ((size + 2) / 3) + 1, '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(size));
    out.resize(static_cast<size_t>(length));
    return out;
}

std::optional<std::vector<unsigned char>> Unbase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::vector<unsigned char> out(text.size() / 4 * 3 + 1);
    int length =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) {
        return std::nullopt;
    }
    // The block decoder counts the padding as bytes.
    size_t size = static_cast<size_t>(length);
    // Each trailing `=` takes one byte off: the 88 characters of a signature decode to 66 bytes,
    // and two `=` leave 64.
    for (size_t i = text.size(); i > 0 && text[i - 1] == '=' && size > 0; --i) {
        --size;
    }
    out.resize(size);
    return out;
}

std::string PrivatePem(EVP_PKEY* pkey) {
    BIO* bio = BIO_new(BIO_s_mem());
    std::string pem;
    if (bio && PEM_write_bio_PrivateKey(bio, pkey, nullptr, nullptr, 0, nullptr, nullptr) == 1) {
        char* data = nullptr;
        long size = BIO_get_mem_data(bio, &data);
        // `data` points into the BIO's own memory, so it is copied before the BIO is freed.
        pem.assign(data, static_cast<size_t>(size));
    }
    BIO_free(bio);
    return pem;
}

EVP_PKEY* ReadPrivate(const std::string& pem) {
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    EVP_PKEY* pkey = bio ? PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(bio);
    if (pkey && EVP_PKEY_get_id(pkey) != EVP_PKEY_ED25519) {
        EVP_PKEY_free(pkey);
        return nullptr;
    }
    return pkey;
}

EVP_PKEY* NewKey() {
    EVP_PKEY* pkey = nullptr;
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    if (!context || EVP_PKEY_keygen_init(context) != 1 || EVP_PKEY_keygen(context, &pkey) != 1) {
        pkey = nullptr;
    }
    EVP_PKEY_CTX_free(context);
    if (!pkey) {
        throw std::runtime_error("no receipt key could be made");
    }
    return pkey;
}

} // namespace

ReceiptSigner::ReceiptSigner(std::unique_ptr<Key> key) : key(std::move(key)) {}
// Defaulted here, where `Key` is complete: `unique_ptr` cannot delete a type that the header only
// declares.
ReceiptSigner::ReceiptSigner(ReceiptSigner&&) noexcept = default;
ReceiptSigner& ReceiptSigner::operator=(ReceiptSigner&&) noexcept = default;
ReceiptSigner::~ReceiptSigner() = default;

ReceiptSigner ReceiptSigner::Generate() {
    auto made = std::make_unique<Key>();
    made->pkey = NewKey();
    return ReceiptSigner(std::move(made));
}

ReceiptSigner ReceiptSigner::LoadOrCreate(const std::filesystem::path& path) {
    // Narrows the mode of a key file left by an earlier run before it is read.
    PrivateFiles::Close(path);
    std::error_code error;
    auto made = std::make_unique<Key>();
    if (std::optional<std::string> kept = ReadFile(path, error)) {
        made->pkey = ReadPrivate(*kept);
    }
    // Reached alike for a missing file, an unreadable one and a key of another type. Receipts
    // signed with the former key do not verify under the new one.
    if (!made->pkey) {
        made->pkey = NewKey();
        if (!WriteFileAtomic(path, PrivatePem(made->pkey), error, 0600)) {
            throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), error.message()));
        }
    }
    return ReceiptSigner(std::move(made));
}

std::string ReceiptSigner::Sign(std::string_view text) const {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // Ed25519 signatures are always 64 bytes. `size` goes in as the room available and comes back
    // as the length written.
    std::vector<unsigned char> signature(64);
    size_t size = signature.size();
    // Ed25519 hashes internally, so no digest is named and the whole text goes in by one call.
    bool signed_ = context && EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key->pkey) == 1 &&
                   EVP_DigestSign(context, signature.data(), &size, reinterpret_cast<const unsigned char*>(text.data()),
                                  text.size()) == 1;
    EVP_MD_CTX_free(context);
    if (!signed_) {
        throw std::runtime_error("a receipt could not be signed");
    }
    return Base64(signature.data(), size);
}

std::string ReceiptSigner::PublicKeyPem() const {
    BIO* bio = BIO_new(BIO_s_mem());
    std::string pem;
    if (bio && PEM_write_bio_PUBKEY(bio, key->pkey) == 1) {
        char* data = nullptr;
        long size = BIO_get_mem_data(bio, &data);
        pem.assign(data, static_cast<size_t>(size));
    }
    BIO_free(bio);
    return pem;
}

namespace ReceiptSignature {

// A malformed signature or key gives false rather than an exception.
bool Valid(std::string_view publicKeyPem, std::string_view text, std::string_view signature) {
    std::optional<std::vector<unsigned char>> bytes = Unbase64(signature);
    if (!bytes || publicKeyPem.empty()) {
        return false;
    }
    BIO* bio = BIO_new_mem_buf(publicKeyPem.data(), static_cast<int>(publicKeyPem.size()));
    EVP_PKEY* pkey = bio ? PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(bio);
    if (!pkey) {
        return false;
    }
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // Only 1 means a match; `EVP_DigestVerify` gives other values for a wrong signature and for
    // errors.
    bool valid = EVP_PKEY_get_id(pkey) == EVP_PKEY_ED25519 && context &&
                 EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, pkey) == 1 &&
                 EVP_DigestVerify(context, bytes->data(), bytes->size(),
                                  reinterpret_cast<const unsigned char*>(text.data()), text.size()) == 1;
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(pkey);
    return valid;
}

std::string AmazonSignedText(std::string_view transactionId, std::string_view productId, std::string_view userId,
                             std::string_view accountId) {
    // Signing and checking must build the identical text: another order or a final newline would
    // invalidate the signature.
    return fmt::format("{}\n{}\n{}\n{}", transactionId, productId, userId, accountId);
}

} // namespace ReceiptSignature

} // namespace zorvan
