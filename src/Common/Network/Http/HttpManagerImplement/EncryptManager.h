#pragma once

#include <string>
#include <string_view>

#include "Common/Network/Http/HttpManagerImplement/EncryptedRequestData.h"
#include "engine/crypto/bytes.h"

namespace Zavel::Common::Network::Http::HttpManagerImplement {

// Both directions of the envelope: a fresh key per call for the request, the
// shared response key (HttpSettings::responseCommonKey) for answers.
class EncryptManager {
public:
    static EncryptedRequestData CreateEncryptedRequestData(std::string_view commonJsonPlain,
                                                           std::string_view bodyJsonPlain);
    static engine::Bytes EncryptForRequest(std::string_view data, std::string_view key);
    // Throws like AESEncryptor::Decrypt.
    static std::string DecryptResponse(std::string_view encrypted);

    // 16 lower-case hexadecimal digits from the system's cryptographic
    // generator: the same form as the leading half of a random GUID, without
    // its fixed version digit.
    static std::string CreateRequestKey();
};

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
