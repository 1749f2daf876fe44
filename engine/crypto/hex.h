#pragma once

#include <string>

#include "engine/crypto/bytes.h"

namespace engine {

// Two lower-case hexadecimal digits per byte, in order.
std::string ToHex(ByteView bytes);

}  // namespace engine
