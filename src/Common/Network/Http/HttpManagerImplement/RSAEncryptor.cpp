#include "Common/Network/Http/HttpManagerImplement/RSAEncryptor.h"

#include "Common/Network/Http/HttpSettings.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/rsa_public_key.h"

namespace Zavel::Common::Network::Http::HttpManagerImplement {

std::string RSAEncryptor::EncryptRequest(std::string_view data) {
    // Built per call: the settings may change between runtimes (tests) and a
    // key costs little next to the exchange itself.
    const HttpSettings& settings = HttpSettings::Current();
    const auto key = engine::RsaPublicKey::FromBase64(settings.rsaModulus, settings.rsaExponent);
    return engine::Base64Encode(key.EncryptPkcs1(engine::BytesFromString(data)));
}

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
