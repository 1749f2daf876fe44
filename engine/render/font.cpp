/*
 * Loads fonts by resource name and renders their glyphs on demand into a texture atlas. Load finds
 * the file, opens it and shares one Font per name; GetGlyph then renders a glyph once per size and
 * style, trims it to its inked pixels and has Store pack it. The atlas fills in rows, doubles when
 * full and is started afresh at its largest size, which empties the glyph cache and raises the
 * generation. Code that keeps atlas positions must therefore watch the generation.
 */
#include "engine/render/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/render/render_error.h"

namespace engine {
namespace {

constexpr int kAtlasStart = 512;
constexpr int kAtlasMax = 4096;
// A free texel between glyphs keeps filtered sampling from bleeding a neighbour in.
constexpr int kGlyphGap = 1;

struct FontFile {
    std::string path;
    int faceIndex = 0;
};

// The transparent comparator lets a string_view be looked up without building a string.
std::map<std::string, FontFile, std::less<>>& FontFiles() {
    static std::map<std::string, FontFile, std::less<>> files;
    return files;
}

std::map<std::string, std::shared_ptr<Font>, std::less<>>& LoadedFonts() {
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
    return fonts;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// SDL_ttf counts its starts, so each successful call needs its own TTF_Quit; the library shuts
// down at the last one.
void InitTtf() {
    if (TTF_Init() != 0) {
        throw RenderError(std::string("cannot start the font renderer: ") + TTF_GetError());
    }
}

// The Japanese face of a collection: its family name ends in "CJK JP".
int JapaneseFace(const std::string& path) {
    // The size does not matter here: the file is opened only to read its face count and names. A
    // file that cannot be opened yields face 0, as does one without a matching face.
    TTF_Font* first = TTF_OpenFontIndex(path.c_str(), 12, 0);
    if (!first) {
        return 0;
    }
    long faces = TTF_FontFaces(first);
    TTF_CloseFont(first);
    for (long i = 0; i < faces; ++i) {
        TTF_Font* face = TTF_OpenFontIndex(path.c_str(), 12, i);
        if (!face) {
            continue;
        }
        const char* family = TTF_FontFaceFamilyName(face);
        bool japanese = family && std::string_view(family).ends_with("CJK JP");
        TTF_CloseFont(face);
        if (japanese) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// Debian's fonts-noto-cjk puts its collections here; elsewhere a search of the font tree finds
// them.
std::optional<std::string> FindSystemCjkFont() {
    namespace fs = std::filesystem;
    // Bold is tried before Regular, and either of these paths wins over anything the search below
    // would find.
    for (const char* known : {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
                              "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"}) {
        std::error_code error;
        if (fs::is_regular_file(known, error)) {
            return known;
        }
    }
    std::optional<std::string> found;
    std::error_code error;
    fs::recursive_directory_iterator it("/usr/share/fonts",
                                        fs::directory_options::skip_permission_denied, error);
    // An iteration error ends the search without throwing, and a font found up to then is still
    // returned.
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        std::string name = it->path().filename().string();
        if (name.starts_with("NotoSansCJK") && name.ends_with(".ttc")) {
            if (name.find("Bold") != std::string::npos) {
                return it->path().string();
            }
            // Keeps the first face file that is not bold, while the walk goes on in case a bold
            // one turns up.
            found = found ? found : it->path().string();
        }
    }
    return found;
}

// A file set by name comes first; only the default resource falls back to the system search.
FontFile ResolveFile(std::string_view resourceName) {
    auto& files = FontFiles();
    if (auto it = files.find(resourceName); it != files.end()) {
        return it->second;
    }
    if (resourceName != Font::kDefaultResource) {
        throw RenderError("no font file is set for the font resource '" +
                          std::string(resourceName) + "'");
    }
    std::optional<std::string> path = FindSystemCjkFont();
    if (!path) {
        throw RenderError("the font resource '" + std::string(resourceName) +
                          "' needs a Noto Sans CJK font under /usr/share/fonts (Debian package "
                          "fonts-noto-cjk), or a file set with Font::SetFile");
    }
    InitTtf();
    FontFile file{*path, JapaneseFace(*path)};
    TTF_Quit();
    // Remembered, so the search runs once. A failed search is not, so a later call looks again.
    files[std::string(resourceName)] = file;
    return file;
}

}  // namespace

std::shared_ptr<Font> Font::Load(std::string_view resourceName) {
    auto& fonts = LoadedFonts();
    if (auto it = fonts.find(resourceName); it != fonts.end()) {
        return it->second;
    }
    FontFile file = ResolveFile(resourceName);
    std::shared_ptr<Font> font(new Font(std::string(resourceName), file.path, file.faceIndex));
    // Opening one size proves the file is a readable font before anyone lays text out.
    font->SizedFont(12);
    // Cached only after the test above succeeded: a file that fails to open throws and leaves no
    // entry behind.
    fonts.emplace(std::string(resourceName), font);
    return font;
}

// The loaded font is dropped from the cache so that the next Load opens the new file. Those
// already holding the old Font keep it unchanged.
void Font::SetFile(std::string resourceName, std::string path, int faceIndex) {
    LoadedFonts().erase(resourceName);
    FontFiles()[std::move(resourceName)] = {std::move(path), faceIndex};
}

Font::Font(std::string resourceName, std::string path, int faceIndex)
    : resourceName(std::move(resourceName)), path(std::move(path)), faceIndex(faceIndex) {
    // Each Font holds its own start of SDL_ttf, which its destructor gives back.
    InitTtf();
    atlas = std::make_shared<Texture>(kAtlasStart, kAtlasStart, "font " + this->resourceName);
    // Blank texels are transparent white, so filtering at glyph edges does not darken them.
    auto& pixels = atlas->MutablePixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
    }
}

// The sized fonts are closed first, since TTF_Quit may shut the library down.
Font::~Font() {
    for (auto& [size, font] : sized) {
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

// Opens each size once and keeps it until the Font is destroyed; the returned pointer stays owned
// by the Font.
TTF_Font* Font::SizedFont(int size) {
    if (size < kMinSize || size > kMaxSize) {
        throw RenderError("font size " + std::to_string(size) + " is outside " +
                          std::to_string(kMinSize) + "–" + std::to_string(kMaxSize));
    }
    if (auto it = sized.find(size); it != sized.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), size, faceIndex);
    if (!font) {
        throw RenderError("cannot open the font file '" + path + "' of the font resource '" +
                          resourceName + "': " + TTF_GetError());
    }
    sized.emplace(size, font);
    return font;
}

float Font::LineHeight(int size) {
    return static_cast<float>(TTF_FontHeight(SizedFont(size)));
}

float Font::Ascent(int size) {
    return static_cast<float>(TTF_FontAscent(SizedFont(size)));
}

// The returned reference lasts only until the cache is emptied, which a later call for a new glyph
// can do. Copy the glyph to keep it longer.
const Glyph& Font::GetGlyph(char32_t codePoint, int size, int style) {
    // Style sits from bit 48, size from bit 32 and the code point in the low 32 bits, so the three
    // cannot collide for accepted sizes. Other style bits are masked off and make no extra
    // entries.
    const std::uint64_t key = static_cast<std::uint64_t>(style & (kBold | kItalic)) << 48 |
                              static_cast<std::uint64_t>(size) << 32 | codePoint;
    if (auto it = glyphs.find(key); it != glyphs.end()) {
        return it->second;
    }
    TTF_Font* font = SizedFont(size);
    // Set for this glyph only: the sized font is shared by every style.
    const int ttfStyle =
        ((style & kBold) ? TTF_STYLE_BOLD : 0) | ((style & kItalic) ? TTF_STYLE_ITALIC : 0);
    // Restores the normal style on every way out, including an exception from Store.
    struct StyleScope {
        TTF_Font* font;
        bool set;
        ~StyleScope() {
            if (set) {
                TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
            }
        }
    } scope{font, ttfStyle != 0};
    if (scope.set) {
        TTF_SetFontStyle(font, ttfStyle);
    }
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codePoint, &minX, &maxX, &minY, &maxY, &advance) == 0) {
        glyph.advance = static_cast<float>(advance);
    }
    SurfacePtr rendered(TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255}));
    // RGBA32 has its bytes in the order R, G, B, A on every platform, so alpha is always at offset
    // 3.
    SurfacePtr rgba(rendered ? SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0)
                             : nullptr);
    if (rgba && SDL_LockSurface(rgba.get()) == 0) {
        const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
        // The box starts inside out, so the first inked pixel sets all four edges.
        int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
        for (int y = 0; y < rgba->h; ++y) {
            for (int x = 0; x < rgba->w; ++x) {
                if (pixels[y * rgba->pitch + x * 4 + 3] != 0) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
            }
        }
        // Without any inked pixel, as for a space, x1 is still -1: nothing is stored and the glyph
        // just carries its advance.
        if (x1 >= 0) {
            // The rendered box starts at the pen, or left of it for a glyph that reaches back;
            // its top row is the ascent line.
            float top = static_cast<float>(TTF_FontAscent(font) - y0);
            // With an ascent of 30 and ink in rows 8 to 29, top is 22, height 22 and bottom 0: the
            // glyph stands on the baseline. With minX at -2, ink from column 0 gets left -2.
            glyph.width = static_cast<float>(x1 - x0 + 1);
            glyph.height = static_cast<float>(y1 - y0 + 1);
            glyph.left = static_cast<float>(x0 + std::min(0, minX));
            glyph.bottom = top - glyph.height;
            Store(glyph, x1 - x0 + 1, y1 - y0 + 1, pixels + y0 * rgba->pitch + x0 * 4 + 3,
                  rgba->pitch);
        }
        SDL_UnlockSurface(rgba.get());
    }
    // Inserted only after Store, which may clear the cache; an earlier entry would be lost with
    // it. Glyphs that failed to render are cached too and not tried again.
    return glyphs.emplace(key, glyph).first->second;
}

// Packs glyphs left to right on shelves as high as their tallest glyph. `alpha` points at the
// alpha byte of the first inked pixel, and `pitch` is the source's row length in bytes.
void Font::Store(Glyph& glyph, int width, int height, const std::uint8_t* alpha, int pitch) {
    if (width + kGlyphGap > kAtlasMax || height + kGlyphGap > kAtlasMax) {
        throw RenderError("a glyph of " + std::to_string(width) + "x" + std::to_string(height) +
                          " does not fit a font atlas");
    }
    while (true) {
        // At shelfX 500 in a 512 atlas, a glyph 20 wide starts a new shelf; below a shelf at 0 of
        // height 30, that is row 31.
        if (shelfX + width > atlas->Width()) {
            shelfY += shelfHeight + kGlyphGap;
            shelfX = 0;
            shelfHeight = 0;
        }
        if (shelfY + height <= atlas->Height()) {
            break;
        }
        // Growing goes 512, 1024, 2048, 4096, and the position is tested again after each step.
        if (atlas->Width() < kAtlasMax) {
            Grow();
            continue;
        }
        // Full at the largest size: start again; laid-out texts keep the old texture.
        atlas = std::make_shared<Texture>(kAtlasStart, kAtlasStart, atlas->Name());
        auto& pixels = atlas->MutablePixels();
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
        }
        // Cached positions refer to the old texture, so they go together with it.
        glyphs.clear();
        ++generation;
        shelfX = shelfY = shelfHeight = 0;
    }
    glyph.atlasX = shelfX;
    glyph.atlasY = shelfY;
    auto& pixels = atlas->MutablePixels();
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row =
            pixels.data() + (static_cast<std::size_t>(shelfY + y) * atlas->Width() + shelfX) * 4;
        for (int x = 0; x < width; ++x) {
            // Only alpha is written; the colour stays white, so the glyph can be tinted when
            // drawn.
            row[x * 4 + 3] = alpha[y * pitch + x * 4];
        }
    }
    shelfX += width + kGlyphGap;
    shelfHeight = std::max(shelfHeight, height);
}

void Font::Grow() {
    // Texel positions stay, so glyphs already cached remain valid in the larger texture.
    auto larger = std::make_shared<Texture>(atlas->Width() * 2, atlas->Height() * 2, atlas->Name());
    auto& to = larger->MutablePixels();
    for (std::size_t i = 0; i < to.size(); i += 4) {
        to[i] = to[i + 1] = to[i + 2] = 255;
    }
    const auto& from = atlas->Pixels();
    const std::size_t rowBytes = static_cast<std::size_t>(atlas->Width()) * 4;
    // Copied row by row, because a row of the new texture is twice as long. The shelf position and
    // the generation stay as they are.
    for (int y = 0; y < atlas->Height(); ++y) {
        std::memcpy(to.data() + static_cast<std::size_t>(y) * larger->Width() * 4,
                    from.data() + rowBytes * y, rowBytes);
    }
    atlas = std::move(larger);
}

}  // namespace engine
