#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/texture.h"

struct _TTF_Font;

namespace engine {

// One rendered glyph of a font at one pixel size.
struct Glyph {
    float advance = 0;
    // The glyph's box relative to the pen on the baseline, y up; zero size for blanks.
    float left = 0, bottom = 0, width = 0, height = 0;
    // Its texels in the font's atlas: left column and top row.
    int atlasX = 0, atlasY = 0;
};

// A font loaded by resource name, rendered through SDL2_ttf into one glyph atlas shared by
// all sizes. Glyphs are rendered once and cached. When the atlas fills it grows into a new,
// larger texture (texel positions kept), and when it is at its largest it starts empty again
// under a new generation; texts laid out earlier keep the texture they were made with.
// Main thread only.
class Font {
public:
    static constexpr int kMinSize = 1;
    static constexpr int kMaxSize = 512;
    // Glyph styles, combined with |; drawn by emboldening and slanting the regular outlines.
    static constexpr int kBold = 1;
    static constexpr int kItalic = 2;
    // The resource the game's texts use by default.
    static constexpr std::string_view kDefaultResource = "Fonts__ZavelRound_B";

    // The font of a resource, loaded once; throws RenderError for an unknown resource or a
    // font file that is missing or unreadable.
    static std::shared_ptr<Font> Load(std::string_view resourceName);
    // Points a resource at a font file (a face of a collection by index). Without this the
    // default resource uses the Japanese face of a Noto Sans CJK collection under
    // /usr/share/fonts (Debian's fonts-noto-cjk), bold preferred.
    static void SetFile(std::string resourceName, std::string path, int faceIndex = 0);

    Font(const Font&) = delete;
    ~Font();

    // Pixel metrics at a size (kMinSize–kMaxSize, else RenderError).
    float LineHeight(int size);
    float Ascent(int size);
    // Renders on first use. Valid until the next call that may reset the atlas.
    const Glyph& GetGlyph(char32_t codePoint, int size, int style = 0);

    const TexturePtr& Atlas() const { return atlas; }
    // Moves on each time the atlas starts over empty.
    std::uint64_t AtlasGeneration() const { return generation; }

private:
    Font(std::string resourceName, std::string path, int faceIndex);
    _TTF_Font* SizedFont(int size);
    void Store(Glyph& glyph, int width, int height, const std::uint8_t* alpha, int pitch);
    void Grow();

    std::string resourceName;
    std::string path;
    int faceIndex;
    std::map<int, _TTF_Font*> sized;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    TexturePtr atlas;
    std::uint64_t generation = 1;
    // Shelf packing of the atlas: glyphs fill rows left to right, rows top to bottom.
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

}  // namespace engine
