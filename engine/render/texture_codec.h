#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/render/texture.h"

namespace engine {

// Decodes PNG (or any other format SDL2_image reads) to an RGBA32 texture, row 0 at the top.
// Throws RenderError for bytes that are no image, a truncated one, or one too large.
TexturePtr DecodeTexture(std::span<const std::uint8_t> bytes, std::string name = {});

// Writes the texture as a PNG file; throws RenderError when it cannot.
void SavePng(const Texture& texture, const std::string& path);

}  // namespace engine
