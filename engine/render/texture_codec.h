#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/render/texture.h"

namespace engine {

// Decodes a PNG to an RGBA32 texture, row 0 at the top; the game ships no other format.
// Throws RenderError for bytes that are no PNG, a truncated one, or one whose header declares
// a size past the pixel budget (png_header.h), which is refused before decoding.
TexturePtr DecodeTexture(std::span<const std::uint8_t> bytes, std::string name = {});

// Writes the texture as a PNG file; throws RenderError when it cannot.
void SavePng(const Texture& texture, const std::string& path);

}  // namespace engine
