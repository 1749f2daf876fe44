#include "engine/crypto/guid.h"

#include <algorithm>

#include "engine/crypto/hex.h"
#include "engine/crypto/secure_random.h"

namespace engine {

Guid Guid::NewRandom() {
    const engine::Bytes random = SecureRandomBytes(16);
    Value bytes{};
    std::copy_n(random.begin(), std::min(random.size(), bytes.size()), bytes.begin());
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

std::string Guid::ToStringN() const {
    return ToHex(bytes);
}

std::string Guid::ToStringD() const {
    std::string text = ToStringN();
    for (std::size_t at : {8, 13, 18, 23}) {
        text.insert(at, 1, '-');
    }
    return text;
}

}  // namespace engine
