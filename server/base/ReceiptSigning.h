#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace zorvan {

/// The local store's key pair for its receipts: Ed25519, the private half kept by the store alone (PEM, in the
/// server's data folder, readable by its owner only), the public half handed to whoever checks receipts. A
/// signature travels as Base64.
class ReceiptSigner {
public:
    /// The key kept at `path`; a new one, kept there, when there is none or it does not read. Throws when the
    /// key cannot be kept.
    static ReceiptSigner LoadOrCreate(const std::filesystem::path& path);
    /// A new key that is kept nowhere.
    static ReceiptSigner Generate();

    ReceiptSigner(ReceiptSigner&&) noexcept;
    ReceiptSigner& operator=(ReceiptSigner&&) noexcept;
    ~ReceiptSigner();

    std::string Sign(std::string_view text) const;
    /// The public key as PEM, for `ReceiptSignature::Valid`.
    std::string PublicKeyPem() const;

private:
    struct Key;
    explicit ReceiptSigner(std::unique_ptr<Key> key);
    std::unique_ptr<Key> key;
};

namespace ReceiptSignature {

/// Whether `signature` (Base64) is the signature of `text` under the private half of `publicKeyPem`.
bool Valid(std::string_view publicKeyPem, std::string_view text, std::string_view signature);

/// What an Appstore receipt id signs: the order, the product, the store's user and the game account it was bought
/// for, one a line.
std::string AmazonSignedText(std::string_view transactionId, std::string_view productId, std::string_view userId,
                             std::string_view accountId);

} // namespace ReceiptSignature

} // namespace zorvan
