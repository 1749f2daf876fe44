#pragma once

#include "engine/crypto/bytes.h"

namespace engine {

// 20 bytes. Keys of any length, as HMAC allows (long ones are hashed first).
Bytes HmacSha1(ByteView key, ByteView data);

}  // namespace engine
