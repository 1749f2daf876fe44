// Feeds arbitrary text to the description parsers of sprites, materials, fonts and templates.
// A text may be refused with AssetError; a sprite or material that was read must be written
// as a text that reads back to the same text again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/assets/asset_description.h"
#include "engine/assets/asset_error.h"
#include "engine/assets/material_asset.h"
#include "engine/assets/sprite_description.h"
#include "tools/fuzz/fuzz_quiet.h"

namespace {

template <class Parse, class Format>
void CheckRoundTrip(std::string_view text, Parse parse, Format format) {
    std::string written;
    try {
        written = format(parse(text));
    } catch (const engine::AssetError&) {
        return;
    }
    if (format(parse(written)) != written) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietFuzzLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        for (const engine::DescriptionLine& line : engine::ParseDescription(text)) {
            if (line.key.empty() || line.key.front() == '#') {
                __builtin_trap();
            }
        }
    } catch (const engine::AssetError&) {
    }
    try {
        engine::SingleDescriptionValue(text, "resource");
    } catch (const engine::AssetError&) {
    }
    // The writer needs the texture, which every sprite the packer writes has; a description
    // without one is refused when the sprite is made.
    CheckRoundTrip(
        text,
        [](std::string_view t) {
            engine::SpriteDescription sprite = engine::ParseSpriteDescription(t);
            if (sprite.texture.empty()) {
                throw engine::AssetError("no texture");
            }
            return sprite;
        },
        engine::FormatSpriteDescription);
    CheckRoundTrip(text, engine::ParseMaterialDescription, engine::FormatMaterialDescription);
    return 0;
}
