/*
 * Plays the server's half of the encrypted exchange with a game client over loopback HTTPS. The
 * X-ENC header carries a per-request key wrapped under the RSA modulus that ClientSettings hands
 * out; Answer unwraps it, deciphers X-COMMON and the body with it, records the call and asks the
 * test's handler for a reply. Replies are enciphered under a separate response key, which the
 * client gets from the same settings.
 */
#include "tests/network/GameServerStub.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <stdexcept>
#include <utility>

#include "Common/Network/Http/HttpManagerImplement/AESEncryptor.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/hex.h"
#include "engine/crypto/secure_random.h"

namespace Zavel::TestSupport {

using Zavel::Common::Network::Http::HttpManagerImplement::AESEncryptor;

struct GameServerStub::Keys {
    EVP_PKEY* pair = EVP_RSA_gen(1024);
    ~Keys() { EVP_PKEY_free(pair); }

    std::string ModulusBase64() const {
        BIGNUM* n = nullptr;
        EVP_PKEY_get_bn_param(pair, OSSL_PKEY_PARAM_RSA_N, &n);
        // A 1024-bit modulus gives 128 bytes here, big-endian and with no sign byte in front.
        engine::Bytes bytes(BN_num_bytes(n));
        BN_bn2bin(n, bytes.data());
        BN_free(n);
        return engine::Base64Encode(bytes);
    }

    std::string Unwrap(const std::string& wrapped) const {
        const engine::Bytes cipher = engine::Base64Decode(wrapped);
        EVP_PKEY_CTX* context = EVP_PKEY_CTX_new(pair, nullptr);
        EVP_PKEY_decrypt_init(context);
        EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING);
        std::size_t size = 0;
        // With a null buffer this only reports the room needed, up to 128 bytes for this key. The
        // second call sets size to the real length, and the buffer is cut to it so no padding
        // bytes end up in the key.
        EVP_PKEY_decrypt(context, nullptr, &size, cipher.data(), cipher.size());
        engine::Bytes plain(size);
        const int ok = EVP_PKEY_decrypt(context, plain.data(), &size, cipher.data(), cipher.size());
        EVP_PKEY_CTX_free(context);
        if (ok != 1) {
            throw std::runtime_error("X-ENC does not unwrap");
        }
        plain.resize(size);
        return engine::StringFromBytes(plain);
    }
};

GameServerStub::GameServerStub(Handler handler)
    : keys(std::make_unique<Keys>()),
      responseKey(engine::ToHex(engine::SecureRandomBytes(8))),
      handler(std::move(handler)) {
    // Created after the other members are ready, since its callback uses the keys, handler and
    // call list, and it holds a pointer to the certificate member.
    server = std::make_unique<engine::loopback::LoopbackHttpServer>(
        &certificate, [this](const engine::loopback::RecordedRequest& r) { return Answer(r); });
}

GameServerStub::~GameServerStub() {
    server.reset();
}

Zavel::Common::Network::Http::HttpSettings GameServerStub::ClientSettings() const {
    Zavel::Common::Network::Http::HttpSettings settings;
    settings.serverAddress = "https://127.0.0.1:" + std::to_string(server->Port()) + "/";
    settings.reviewServerAddress = settings.serverAddress + "review/";
    settings.rsaModulus = keys->ModulusBase64();
    settings.responseCommonKey = responseKey;
    settings.caFile = caFile.Path();
    return settings;
}

std::vector<ServerCall> GameServerStub::Calls() const {
    std::lock_guard lock(mutex);
    return calls;
}

std::size_t GameServerStub::CallCount() const {
    std::lock_guard lock(mutex);
    return calls.size();
}

std::string GameServerStub::Encipher(const std::string& json) const {
    return AESEncryptor::Encrypt(json, responseKey);
}

engine::loopback::CannedAnswer GameServerStub::Answer(
    const engine::loopback::RecordedRequest& request) {
    ServerCall call;
    call.raw = request;
    try {
        const std::string* wrapped = request.Find("X-ENC");
        const std::string* common = request.Find("X-COMMON");
        if (!wrapped || !common) {
            return {400, ""};
        }
        call.key = keys->Unwrap(*wrapped);
        call.common =
            AESEncryptor::Decrypt(engine::StringFromBytes(engine::Base64Decode(*common)), call.key);
        call.body = AESEncryptor::Decrypt(request.body, call.key);
    } catch (const std::exception&) {
        // A request that fails to decipher gets the same 400 as one missing a header, and neither
        // is counted in Calls.
        return {400, ""};
    }
    {
        // The lock ends before the handler runs, so a handler may call Calls or CallCount without
        // deadlock and finds its own call already there.
        std::lock_guard lock(mutex);
        calls.push_back(call);
    }
    const StubAnswer answer = handler(call);
    if (answer.hold) {
        return {200, "", true};
    }
    return {answer.status, answer.raw ? answer.json : Encipher(answer.json)};
}

}  // namespace Zavel::TestSupport
