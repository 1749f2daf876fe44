#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/net/texture_data.h"

namespace engine {

// Decodes downloaded image bytes (PNG, JPEG and the other formats SDL2_image
// reads) to RGBA. Bytes that are no image, or a truncated one, give nothing.
std::optional<TextureData> DecodeImage(std::span<const std::uint8_t> bytes);

}  // namespace engine
