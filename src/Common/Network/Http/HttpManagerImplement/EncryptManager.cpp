#include "Common/Network/Http/HttpManagerImplement/EncryptManager.h"

#include <array>
#include <cstdint>

#include "Common/Network/Http/HttpManagerImplement/AESEncryptor.h"
#include "Common/Network/Http/HttpManagerImplement/RSAEncryptor.h"
#include "Common/Network/Http/HttpSettings.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/hex.h"
#include "engine/crypto/secure_random.h"

namespace Zavel::Common::Network::Http::HttpManagerImplement {

EncryptedRequestData EncryptManager::CreateEncryptedRequestData(std::string_view commonJsonPlain,
                                                                std::string_view bodyJsonPlain) {
    const std::string key = CreateRequestKey();
    EncryptedRequestData data;
    data.encCommonKey = RSAEncryptor::EncryptRequest(key);
    // Base64 twice: the header carries the encryptor's Base64 text as bytes.
    data.common = engine::Base64Encode(EncryptForRequest(commonJsonPlain, key));
    data.body = EncryptForRequest(bodyJsonPlain, key);
    return data;
}

engine::Bytes EncryptManager::EncryptForRequest(std::string_view data, std::string_view key) {
    return engine::BytesFromString(AESEncryptor::Encrypt(data, key));
}

std::string EncryptManager::DecryptResponse(std::string_view encrypted) {
    return AESEncryptor::Decrypt(encrypted, HttpSettings::Current().responseCommonKey);
}

std::string EncryptManager::CreateRequestKey() {
    std::array<std::uint8_t, 8> random;
    engine::SecureRandomFill(random);
    return engine::ToHex(random);
}

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
