/*
 * Turns a name into its id in one zlib pass, narrowing to 32 bits because uLong may be wider.
 */
#include "engine/animation/animator_hash.h"

#include <zlib.h>

namespace engine {

std::int32_t AnimatorHash(std::string_view name) {
    const auto* bytes = reinterpret_cast<const Bytef*>(name.data());
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), bytes, static_cast<uInt>(name.size()));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(crc));
}

}  // namespace engine
