/*
 * Makes throwaway certificates in memory for TLS tests. A TestAuthority signs itself when built
 * and then issues server certificates under its own key, handing them out as PEM text. Both kinds
 * start from NewCertificate, and the order after that matters: issuer name and extensions first,
 * signature last, since the signature covers them. TempFile puts such text on disk for code that
 * wants a path.
 */
#include "tests/support/loopback_tls.h"

#include <openssl/bio.h>
#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <unistd.h>
#include <atomic>
#include <fstream>
#include <stdexcept>

namespace engine::loopback {
namespace {

void Check(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string("test certificate: ") + what);
    }
}

// The caller owns the key and frees it with EVP_PKEY_free.
EVP_PKEY* NewKey() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    Check(key != nullptr, "key generation");
    return key;
}

// `write` fills a memory BIO and returns 1 on success, as the PEM_write_bio functions do.
template <class Write>
std::string ToPem(Write write) {
    BIO* bio = BIO_new(BIO_s_mem());
    Check(bio != nullptr && write(bio) == 1, "PEM writing");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // Copied before BIO_free, because `data` points into the BIO's own memory.
    std::string pem(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return pem;
}

void AddExtension(X509* certificate, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The context gives the extension code both certificates: "hash" reads the subject's public
    // key, "keyid" the issuer's key identifier.
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    Check(extension != nullptr, "extension");
    X509_add_ext(certificate, extension, -1);
    // X509_add_ext stored a copy, so this one is still ours to free.
    X509_EXTENSION_free(extension);
}

// Returns an unsigned certificate without an issuer, owned by the caller. The days count from now,
// and negative ones lie in the past.
X509* NewCertificate(EVP_PKEY* subjectKey, const std::string& commonName, long fromDays,
                     long untilDays) {
    X509* certificate = X509_new();
    // Versions count from zero, so 2 means X.509 v3, which extensions require.
    X509_set_version(certificate, 2);
    unsigned char serial[16];
    RAND_bytes(serial, sizeof serial);
    // Clears the top bit, leaving a random number of at most 127 bits.
    serial[0] &= 0x7f;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate));
    BN_free(number);
    // A fromDays of -1 becomes -86400 seconds, so the certificate is already valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate), fromDays * 86400);
    X509_gmtime_adj(X509_getm_notAfter(certificate), untilDays * 86400);
    X509_set_pubkey(certificate, subjectKey);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1,
                               0);
    return certificate;
}

}  // namespace

TestAuthority::TestAuthority(const std::string& commonName) : key(NewKey()) {
    certificate = NewCertificate(key, commonName, -1, 30);
    // Issuer and subject are the same name: the authority is its own issuer.
    X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
    AddExtension(certificate, certificate, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate, certificate, NID_key_usage, "critical,keyCertSign,cRLSign");
    // Issue depends on this identifier, which its "keyid" extension copies.
    AddExtension(certificate, certificate, NID_subject_key_identifier, "hash");
    Check(X509_sign(certificate, key, EVP_sha256()) > 0, "signing the authority");
    certificatePem = ToPem([this](BIO* bio) { return PEM_write_bio_X509(bio, certificate); });
}

TestAuthority::~TestAuthority() {
    X509_free(certificate);
    EVP_PKEY_free(key);
}

// Each call makes a fresh key. An expired certificate comes from a request whose validUntilDays is
// negative.
TestCertificate TestAuthority::Issue(const CertificateRequest& request) const {
    EVP_PKEY* serverKey = NewKey();
    const std::string commonName = request.dnsNames.empty() ? "server" : request.dnsNames.front();
    X509* server =
        NewCertificate(serverKey, commonName, request.validFromDays, request.validUntilDays);
    X509_set_issuer_name(server, X509_get_subject_name(certificate));
    std::string names;
    for (const std::string& dns : request.dnsNames) {
        names += (names.empty() ? "DNS:" : ",DNS:") + dns;
    }
    for (const std::string& ip : request.ipAddresses) {
        names += (names.empty() ? "IP:" : ",IP:") + ip;
    }
    AddExtension(server, certificate, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(server, certificate, NID_key_usage, "critical,digitalSignature");
    AddExtension(server, certificate, NID_ext_key_usage, "serverAuth");
    AddExtension(server, certificate, NID_subject_key_identifier, "hash");
    AddExtension(server, certificate, NID_authority_key_identifier, "keyid");
    // Without names the extension is left out, as an empty value is not a valid one.
    if (!names.empty()) {
        AddExtension(server, certificate, NID_subject_alt_name, names);
    }
    Check(X509_sign(server, key, EVP_sha256()) > 0, "signing the server certificate");

    TestCertificate issued;
    issued.certificatePem = ToPem([server](BIO* bio) { return PEM_write_bio_X509(bio, server); });
    issued.keyPem = ToPem([serverKey](BIO* bio) {
        // No cipher and no passphrase, so the key can be loaded without a prompt.
        return PEM_write_bio_PrivateKey(bio, serverKey, nullptr, nullptr, 0, nullptr, nullptr);
    });
    X509_free(server);
    EVP_PKEY_free(serverKey);
    return issued;
}

TempFile::TempFile(const std::string& contents) {
    // The process id keeps parallel test processes apart, and the counter keeps files within one
    // process apart.
    static std::atomic<int> counter{0};
    path =
        std::filesystem::temp_directory_path() /
        ("zavel-net-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".pem");
    // The temporary stream closes at the end of the statement, so the contents are flushed before
    // the path is used.
    std::ofstream(path, std::ios::binary) << contents;
}

TempFile::~TempFile() {
    // A file already gone is no error, and a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

}  // namespace engine::loopback
