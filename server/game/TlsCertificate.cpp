/*
 * Produces the PEM texts a TLS server needs, either read back from a folder or freshly generated
 * with OpenSSL. LoadOrCreate reads the three files, tests that key and certificate belong together
 * and that Covers accepts each wanted name, and otherwise has Make build a new root and server
 * certificate and writes them out. Failures while generating or writing throw, whereas files that
 * cannot be read or parsed simply lead to a new identity. The root's private key exists only while
 * Make runs.
 */
#include "server/game/TlsCertificate.h"

#include "core/AtomicFile.h"
#include "core/Log.h"
#include "server/base/PrivateFiles.h"

#include <fmt/format.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace zorvan {

namespace {

// The free function is a template argument, so the smart pointers store no function pointer, and
// an OpenSSL object they hold is released even when Check throws halfway.
template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* value) const { Free(value); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

// In seconds, 7 * 24 * 3600 = 604800, to be added to a time_t in Covers.
constexpr long Week = 7L * 24 * 3600;

void Check(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(fmt::format("making the TLS certificate failed at {}", what));
    }
}

Key NewKey() {
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    Check(key != nullptr, "the key");
    return key;
}

// The issuer matters for the authority key identifier, which is taken from the issuer's
// certificate; the subject key identifier is hashed from the certificate's own public key, so that
// key must be set first. For the root, both arguments are the same certificate.
void AddExtension(X509* certificate, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    Check(extension != nullptr, "an extension");
    // X509_add_ext stores a copy, so the extension made here still has to be freed.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// Fills in everything but the issuer, the extensions and the signature. The caller adds those,
// with the signature last, because it covers all the other contents.
Certificate NewCertificate(EVP_PKEY* key, const std::string& commonName, long days) {
    Certificate certificate(X509_new());
    Check(certificate != nullptr, "the certificate");
    // The field counts from zero, so 2 stands for X.509 version 3, the version that allows
    // extensions.
    X509_set_version(certificate.get(), 2);
    unsigned char serial[16];
    Check(RAND_bytes(serial, sizeof serial) == 1, "the serial number");
    // Clearing the top bit, for example 0xFF to 0x7F, keeps the number positive in at most 16
    // bytes; with the bit set, its DER form would need a leading zero byte.
    serial[0] &= 0x7F;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate.get()));
    BN_free(number);
    // Starting an hour in the past lets a client whose clock runs slightly behind accept the
    // certificate at once.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), days * 24 * 3600);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Zorvan local server"),
                               -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                               -1, 0);
    return certificate;
}

std::string Pem(X509* certificate) {
    Bio bio(BIO_new(BIO_s_mem()));
    Check(PEM_write_bio_X509(bio.get(), certificate) == 1, "writing a certificate");
    char* data = nullptr;
    long size = BIO_get_mem_data(bio.get(), &data);
    // The data pointer refers to memory the BIO owns, so the text is copied out before the BIO is
    // freed on return.
    return std::string(data, static_cast<size_t>(size));
}

std::string Pem(EVP_PKEY* key) {
    Bio bio(BIO_new(BIO_s_mem()));
    Check(PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "writing the key");
    char* data = nullptr;
    long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(size));
}

bool IsAddress(const std::string& name) {
    return name.find_first_not_of("0123456789.") == std::string::npos || name.find(':') != std::string::npos;
}

TlsCertificate Make(const std::vector<std::string>& names) {
    Key rootKey = NewKey();
    Certificate root = NewCertificate(rootKey.get(), "Zorvan local root", 3650);
    // A root is its own issuer, so its subject name is copied into the issuer field.
    X509_set_issuer_name(root.get(), X509_get_subject_name(root.get()));
    // With pathlen:0 the root may sign end certificates but no further certificate authority below
    // it.
    AddExtension(root.get(), root.get(), NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
    AddExtension(root.get(), root.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(root.get(), root.get(), NID_subject_key_identifier, "hash");
    Check(X509_sign(root.get(), rootKey.get(), EVP_sha256()) > 0, "signing the root");

    Key serverKey = NewKey();
    Certificate server = NewCertificate(serverKey.get(), names.empty() ? "localhost" : names.front(), 825);
    X509_set_issuer_name(server.get(), X509_get_subject_name(root.get()));
    std::string alternatives;
    for (const std::string& name : names) {
        alternatives += fmt::format("{}{}:{}", alternatives.empty() ? "" : ",", IsAddress(name) ? "IP" : "DNS", name);
    }
    AddExtension(server.get(), root.get(), NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(server.get(), root.get(), NID_key_usage, "critical,digitalSignature");
    AddExtension(server.get(), root.get(), NID_ext_key_usage, "serverAuth");
    AddExtension(server.get(), root.get(), NID_subject_alt_name, alternatives);
    // This copies the root's subject key identifier, so the root must have received that extension
    // before.
    AddExtension(server.get(), root.get(), NID_authority_key_identifier, "keyid");
    Check(X509_sign(server.get(), rootKey.get(), EVP_sha256()) > 0, "signing the server certificate");

    TlsCertificate made;
    made.rootPem = Pem(root.get());
    made.chainPem = Pem(server.get()) + made.rootPem;
    made.keyPem = Pem(serverKey.get());
    return made;
}

std::optional<std::string> Read(const std::filesystem::path& path) {
    std::error_code error;
    return ReadFile(path, error);
}

void Write(const std::filesystem::path& path, const std::string& text, unsigned mode) {
    std::error_code error;
    if (!WriteFileAtomic(path, text, error, mode)) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), error.message()));
    }
}

// A kill between writing the files could leave a key that belongs to another certificate.
bool KeyMatches(const std::string& chainPem, const std::string& keyPem) {
    // The PEM reader takes the first certificate in the text. The chain holds the server
    // certificate ahead of the root, so that is the one compared with the key.
    Bio chainBio(BIO_new_mem_buf(chainPem.data(), static_cast<int>(chainPem.size())));
    Bio keyBio(BIO_new_mem_buf(keyPem.data(), static_cast<int>(keyPem.size())));
    Certificate certificate(PEM_read_bio_X509(chainBio.get(), nullptr, nullptr, nullptr));
    Key key(PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr));
    return certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1;
}

} // namespace

bool TlsCertificate::Covers(const std::string& chainPem, const std::string& name) {
    Bio bio(BIO_new_mem_buf(chainPem.data(), static_cast<int>(chainPem.size())));
    Certificate certificate(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
    if (!certificate) {
        return false;
    }
    time_t inAWeek = time(nullptr) + Week;
    // X509_cmp_time returns 0 on an error, so a date that cannot be read counts as expired.
    if (X509_cmp_time(X509_get0_notAfter(certificate.get()), &inAWeek) <= 0) {
        return false;
    }
    // Addresses and host names are separate kinds of entry in the certificate, each with its own
    // check.
    if (IsAddress(name)) {
        return X509_check_ip_asc(certificate.get(), name.c_str(), 0) == 1;
    }
    return X509_check_host(certificate.get(), name.c_str(), name.size(), 0, nullptr) == 1;
}

TlsCertificate TlsCertificate::LoadOrCreate(const std::filesystem::path& folder,
                                            const std::vector<std::string>& names) {
    std::filesystem::path rootPath = folder / "root.pem";
    std::filesystem::path chainPath = folder / "server.pem";
    std::filesystem::path keyPath = folder / "server.key";
    PrivateFiles::Folder(folder);
    for (const std::filesystem::path& path : {rootPath, chainPath, keyPath}) {
        PrivateFiles::Close(path);
    }
    std::optional<std::string> root = Read(rootPath);
    std::optional<std::string> chain = Read(chainPath);
    std::optional<std::string> key = Read(keyPath);
    bool usable = root && chain && key && KeyMatches(*chain, *key);
    for (const std::string& name : names) {
        usable = usable && Covers(*chain, name);
    }
    // One failed test replaces the whole identity, root included, because the old root's key was
    // not kept to sign a new server certificate. Clients then have to trust the new root.
    if (usable) {
        return TlsCertificate{*root, *chain, *key};
    }
    Log::Info("[Server] Making a new TLS certificate in {}", folder.string());
    TlsCertificate made = Make(names);
    Write(keyPath, made.keyPem, 0600);
    Write(chainPath, made.chainPem, 0600);
    Write(rootPath, made.rootPem, 0600);
    return made;
}

} // namespace zorvan
