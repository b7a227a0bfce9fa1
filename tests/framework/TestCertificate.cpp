/*
 * Makes a throwaway root certificate and a server certificate signed by it, and returns both with
 * the server's key as PEM text. New fills in the common fields, Extend adds the extensions, and
 * Make sets the issuer and signs. Signing must come last, since the signature covers everything
 * set before it. OpenSSL objects are held by unique_ptr, so a failed Check, which throws, leaks
 * none of them.
 */
#include "TestCertificate.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace zorvan::testing {

namespace {

// Carries the free function in its type, so the pointers need no stored deleter. unique_ptr does
// not call it for null.
template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* value) const { Free(value); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

void Check(bool ok) {
    if (!ok) {
        throw std::runtime_error("making a test certificate failed");
    }
}

// Adds one extension given in OpenSSL's configuration syntax. For a self-signed certificate the
// issuer is the certificate itself.
void Extend(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Check(extension != nullptr);
    // Stores a copy, so the extension made above is still ours to free; -1 appends it at the end.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// Returns an unsigned certificate without an issuer. It is valid from one hour ago, which
// tolerates a slightly slow clock, until one day ahead.
Certificate New(EVP_PKEY* key, const char* commonName, long serial) {
    Certificate certificate(X509_new());
    // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), serial);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 86400);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate.get()), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    return certificate;
}

// Runs a PEM writer against a memory buffer. The write must return 1, as OpenSSL's PEM writers do
// on success.
template <typename F>
std::string ToPem(F write) {
    Bio bio(BIO_new(BIO_s_mem()));
    Check(write(bio.get()) == 1);
    char* data = nullptr;
    long size = BIO_get_mem_data(bio.get(), &data);
    // The data still belongs to the BIO, so it is copied before the BIO is freed on return.
    return std::string(data, static_cast<size_t>(size));
}

} // namespace

TestCertificate TestCertificate::Make() {
    Key rootKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    Key serverKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    Check(rootKey && serverKey);
    Certificate root = New(rootKey.get(), "Test root", 1);
    X509_set_issuer_name(root.get(), X509_get_subject_name(root.get()));
    Extend(root.get(), root.get(), NID_basic_constraints, "critical,CA:TRUE");
    Extend(root.get(), root.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    // X509_sign returns the signature's size, or 0 on failure.
    Check(X509_sign(root.get(), rootKey.get(), EVP_sha256()) > 0);

    Certificate server = New(serverKey.get(), "localhost", 2);
    // Has to equal the root's subject, as verification finds the issuer by this name.
    X509_set_issuer_name(server.get(), X509_get_subject_name(root.get()));
    Extend(server.get(), root.get(), NID_basic_constraints, "critical,CA:FALSE");
    Extend(server.get(), root.get(), NID_ext_key_usage, "serverAuth");
    // Clients match the address they dialled against this list, so both the name and the numeric
    // address are needed.
    Extend(server.get(), root.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    Check(X509_sign(server.get(), rootKey.get(), EVP_sha256()) > 0);

    TestCertificate made;
    made.rootPem = ToPem([&](BIO* bio) { return PEM_write_bio_X509(bio, root.get()); });
    made.serverPem = ToPem([&](BIO* bio) { return PEM_write_bio_X509(bio, server.get()); });
    made.keyPem = ToPem([&](BIO* bio) {
        // With no cipher and no passphrase the key is written unencrypted, so a server can load it
        // without asking.
        return PEM_write_bio_PrivateKey(bio, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    return made;
}

} // namespace zorvan::testing
