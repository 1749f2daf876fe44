#include "Common/Network/Http/HttpManagerImplement/RSAEncryptor.h"

#include <optional>
#include <string>

#include "Common/Network/Http/HttpSettings.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/rsa_public_key.h"

namespace Zavel::Common::Network::Http::HttpManagerImplement {
namespace {

// The decoded key and its Montgomery context cost several times the encryption itself, so
// each thread keeps the last key it built; the settings may still change between runtimes
// (tests), which builds a new one.
const engine::RsaPublicKey& KeyFor(const HttpSettings& settings) {
    thread_local std::string modulus;
    thread_local std::string exponent;
    thread_local std::optional<engine::RsaPublicKey> key;
    if (!key || modulus != settings.rsaModulus || exponent != settings.rsaExponent) {
        key.reset();
        key.emplace(engine::RsaPublicKey::FromBase64(settings.rsaModulus, settings.rsaExponent));
        modulus = settings.rsaModulus;
        exponent = settings.rsaExponent;
    }
    return *key;
}

}  // namespace

std::string RSAEncryptor::EncryptRequest(std::string_view data) {
    return engine::Base64Encode(
        KeyFor(HttpSettings::Current()).EncryptPkcs1(engine::AsBytes(data)));
}

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
