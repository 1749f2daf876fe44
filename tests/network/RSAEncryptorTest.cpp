#include "Common/Network/Http/HttpManagerImplement/RSAEncryptor.h"

#include <gtest/gtest.h>

#include <string>

#include "Common/Network/Http/HttpSettings.h"
#include "engine/crypto/base64.h"
#include "tests/support/key_folder.h"
#include "tools/localserver/server_keys.h"

namespace Zavel::Common::Network::Http {
namespace {

// The wrap keeps the key it decoded; settings that carry another key must be wrapped under
// that one from the next call on.
TEST(RSAEncryptor, FollowsTheKeyOfTheCurrentSettings) {
    TestSupport::KeyFolder first("zavel-rsa-first"), second("zavel-rsa-second");
    for (const TestSupport::KeyFolder* folder : {&first, &second, &first}) {
        const auto keys = localserver::ServerKeys::Load(folder->Keys());
        HttpSettings settings;
        settings.rsaModulus = keys.rsa.ModulusBase64();
        settings.rsaExponent = keys.rsa.ExponentBase64();
        HttpSettings::SetCurrent(settings);
        const std::string wrapped =
            HttpManagerImplement::RSAEncryptor::EncryptRequest("0123456789abcdef");
        EXPECT_EQ(engine::StringFromBytes(keys.rsa.DecryptPkcs1(engine::Base64Decode(wrapped))),
                  "0123456789abcdef");
    }
}

}  // namespace
}  // namespace Zavel::Common::Network::Http
