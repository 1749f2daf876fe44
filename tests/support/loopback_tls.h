#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace engine::loopback {

// A certificate and its key, in PEM, made at run time for one test run only.
struct TestCertificate {
    std::string certificatePem;
    std::string keyPem;
};

struct CertificateRequest {
    std::vector<std::string> dnsNames;
    std::vector<std::string> ipAddresses;
    // Validity, in days from now; a window in the past gives an expired certificate.
    long validFromDays = -1;
    long validUntilDays = 30;
};

// A certificate authority made on the spot, which issues server certificates.
class TestAuthority {
public:
    explicit TestAuthority(const std::string& commonName);
    ~TestAuthority();
    TestAuthority(const TestAuthority&) = delete;
    TestAuthority& operator=(const TestAuthority&) = delete;

    TestCertificate Issue(const CertificateRequest& request) const;
    // A certificate for "localhost" and 127.0.0.1, valid now.
    TestCertificate IssueForLoopback() const { return Issue({{"localhost"}, {"127.0.0.1"}}); }

    const std::string& CertificatePem() const { return certificatePem; }

private:
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    std::string certificatePem;
};

// A file that is removed again when the test ends.
class TempFile {
public:
    explicit TempFile(const std::string& contents);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    std::string Path() const { return path.string(); }

private:
    std::filesystem::path path;
};

}  // namespace engine::loopback
