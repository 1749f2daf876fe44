#pragma once

#include "engine/crypto/bytes.h"

namespace engine {

Bytes Sha1(ByteView data);  // 20 bytes
Bytes Md5(ByteView data);   // 16 bytes

}  // namespace engine
