// Feeds arbitrary bytes to the texture decoder's header check. A header it refuses must make
// the decoder refuse too; one it lets through stays within the pixel budget, and a small one
// decodes to the size it declares or is refused with RenderError.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/render/png_header.h"
#include "engine/render/render_error.h"
#include "engine/render/texture_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    engine::PngSize declared;
    try {
        declared = engine::CheckPngHeader(bytes);
    } catch (const engine::RenderError&) {
        try {
            engine::DecodeTexture(bytes);
        } catch (const engine::RenderError&) {
            return 0;
        }
        __builtin_trap();
    }
    const std::uint64_t pixels = std::uint64_t{declared.width} * declared.height;
    if (declared.width == 0 || declared.height == 0 || declared.width > engine::kMaxTextureSide ||
        declared.height > engine::kMaxTextureSide || pixels > engine::kMaxTexturePixels) {
        __builtin_trap();
    }
    // Large images are left to the check alone: decoding them would only measure the decoder.
    if (pixels > 64 * 64) {
        return 0;
    }
    try {
        engine::TexturePtr texture = engine::DecodeTexture(bytes);
        if (static_cast<std::uint32_t>(texture->Width()) != declared.width ||
            static_cast<std::uint32_t>(texture->Height()) != declared.height ||
            texture->Pixels().size() != pixels * 4) {
            __builtin_trap();
        }
    } catch (const engine::RenderError&) {
    }
    return 0;
}
