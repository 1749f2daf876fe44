#pragma once

#include <stdexcept>

namespace engine {

// A cipher, digest, key or encoding refused its input: bad Base64, bad padding,
// a key of the wrong size, a message too long for an RSA key.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
