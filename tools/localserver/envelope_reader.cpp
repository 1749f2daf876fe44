/*
 * Opens a request in a fixed order: the key comes out of X-ENC first, because X-COMMON and the
 * body are both deciphered with it. Step turns a standard exception from decoding or deciphering
 * into an EnvelopeError that starts with the part's name.
 */
#include "tools/localserver/envelope_reader.h"

#include <stdexcept>

#include "engine/crypto/base64.h"
#include "engine/crypto/bytes.h"
#include "tools/localserver/envelope_cipher.h"
#include "tools/localserver/server_keys.h"

namespace localserver {
namespace {

template <class F>
auto Step(const char* what, F&& f) {
    try {
        return f();
    } catch (const std::exception& e) {
        throw EnvelopeError(std::string(what) + ": " + e.what());
    }
}

}  // namespace

OpenedRequest OpenRequest(std::string_view xEnc, std::string_view xCommon, std::string_view body,
                          const RsaPrivateKey& rsa) {
    if (xEnc.empty()) {
        throw EnvelopeError("X-ENC missing");
    }
    if (xCommon.empty()) {
        throw EnvelopeError("X-COMMON missing");
    }
    const std::string key = Step("X-ENC", [&] {
        return engine::StringFromBytes(rsa.DecryptPkcs1(engine::Base64Decode(xEnc)));
    });
    // Checked before any deciphering, since a wrong private key or a foreign header can still
    // yield bytes, and DecipherText takes 16 ASCII characters as its key.
    if (!IsKeyText(key)) {
        throw EnvelopeError("X-ENC: the key is not 16 hexadecimal digits");
    }
    OpenedRequest opened;
    opened.commonJson = Step("X-COMMON", [&] {
        const std::string inner = engine::StringFromBytes(engine::Base64Decode(xCommon));
        return DecipherText(inner, key, kMaxPlainBytes);
    });
    opened.bodyJson = Step("body", [&] { return DecipherText(body, key, kMaxPlainBytes); });
    return opened;
}

}  // namespace localserver
