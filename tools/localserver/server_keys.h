#pragma once

#include <filesystem>
#include <string>

#include "tools/localserver/rsa_private_key.h"

namespace localserver {

// What scripts/make-keys leaves in the key folder, read once at start.
struct ServerKeys {
    std::filesystem::path folder;
    RsaPrivateKey rsa;
    std::string responseKey;  // 16 lower-case hexadecimal digits
    std::string tlsCertificatePem;
    std::string tlsKeyPem;
    std::filesystem::path caFile;

    // Throws std::runtime_error naming the file (never its contents) when one is missing
    // or unusable.
    static ServerKeys Load(const std::filesystem::path& folder);
};

// 16 characters, each 0-9 or a-f: the form of the per-request key and the response key.
bool IsKeyText(std::string_view text);

}  // namespace localserver
