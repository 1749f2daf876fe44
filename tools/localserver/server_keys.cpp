/*
 * Loads the server's key material from one folder, stopping at the first unusable file with a
 * std::runtime_error. Load reads each file through ReadKeyFile, which rejects a missing or empty
 * one. The RSA key and the response key are also checked for form; the TLS texts are passed on as
 * read.
 */
#include "tools/localserver/server_keys.h"

#include <algorithm>
#include <stdexcept>

#include "engine/crypto/crypto_error.h"
#include "engine/storage/files.h"

namespace localserver {
namespace {

std::string ReadKeyFile(const std::filesystem::path& path) {
    auto text = engine::ReadAllText(path);
    if (!text || text->empty()) {
        throw std::runtime_error("key file missing: " + path.string() + " (run scripts/make-keys)");
    }
    return *text;
}

}  // namespace

bool IsKeyText(std::string_view text) {
    return text.size() == 16 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

ServerKeys ServerKeys::Load(const std::filesystem::path& folder) {
    const std::filesystem::path rsaFile = folder / "server_rsa.pem";
    const std::string rsaPem = ReadKeyFile(rsaFile);
    std::optional<RsaPrivateKey> rsa;
    try {
        // Parsed inside the try so that a CryptoError becomes an error naming the file; the
        // optional lets the key outlive the block.
        rsa.emplace(RsaPrivateKey::FromPem(rsaPem));
    } catch (const engine::CryptoError&) {
        throw std::runtime_error("not an RSA private key: " + rsaFile.string());
    }
    if (rsa->SizeBytes() != 128) {
        throw std::runtime_error("the RSA key must be 1024-bit: " + rsaFile.string());
    }

    const std::filesystem::path responseFile = folder / "response_key.txt";
    std::string responseKey = ReadKeyFile(responseFile);
    // Only line ends are dropped: 16 digits and "\r\n" make 18 characters, cut to 16. A trailing
    // space stays and fails the check.
    while (!responseKey.empty() && (responseKey.back() == '\n' || responseKey.back() == '\r')) {
        responseKey.pop_back();
    }
    if (!IsKeyText(responseKey)) {
        throw std::runtime_error("not 16 hexadecimal digits: " + responseFile.string());
    }

    const std::filesystem::path caFile = std::filesystem::absolute(folder / "ca.pem");
    // The text is discarded: this only makes an absent or empty file fail now, since the struct
    // keeps just the path.
    ReadKeyFile(caFile);
    return ServerKeys{folder,
                      std::move(*rsa),
                      std::move(responseKey),
                      ReadKeyFile(folder / "tls_cert.pem"),
                      ReadKeyFile(folder / "tls_key.pem"),
                      caFile};
}

}  // namespace localserver
