#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/localserver/rsa_private_key.h"

namespace localserver {

// A request whose envelope cannot be opened; answered 400. The text says which part failed
// and never holds key material.
class EnvelopeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct OpenedRequest {
    std::string commonJson;
    std::string bodyJson;
};

inline constexpr std::size_t kMaxPlainBytes = std::size_t{1} << 20;

// Unwraps the per-request key from X-ENC and deciphers X-COMMON (Base64 over the enciphered
// text) and the body with it. The key itself is not kept.
OpenedRequest OpenRequest(std::string_view xEnc, std::string_view xCommon, std::string_view body,
                          const RsaPrivateKey& rsa);

}  // namespace localserver
