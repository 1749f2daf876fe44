/*
 * Draws the board's placeholder pictures in memory from a text list, without reading any image.
 * ParseArtList checks each line and turns it into an entry; MakePictures draws the looks of each
 * entry and then a fixed set of pictures that need no entry. Each picture is drawn on its own
 * Canvas, whose shapes and glyphs all go through one clipped pixel write, and Take then hands the
 * finished texture over. The texture's name is the path it is known by, so the name strings here
 * matter as much as the pixels. Nothing is written to disk here.
 */
#include "tools/boardart/board_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/text/format.h"

namespace Zavel::Tools::BoardArt {
namespace {

constexpr int kBlockSize = 100;  // one world unit at the sprites' 100 pixels per unit

// 5 × 7 glyphs, top row first.
const std::map<char, std::array<const char*, 7>>& Glyphs() {
    // Serves both as the font and as the list of letters an entry may use. Each row must be five
    // characters and each glyph seven rows, because Glyph indexes them without a check. A new
    // praise word may need new letters here first.
    static const std::map<char, std::array<const char*, 7>> glyphs = {
        {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
        {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
        {'C', {" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"}},
        {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
        {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
        {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
        {'G', {" ####", "#    ", "#    ", "#  ##", "#   #", "#   #", " ####"}},
        {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
        {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
        {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
        {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
        {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
        {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
        {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
        {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
        {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
        {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
        {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
        {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
        {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
        {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
        {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
        {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
        {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
        {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
        {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
        {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
        {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
        {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
        {'/', {"    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "}},
    };
    return glyphs;
}

// Owns one texture while it is being drawn. Drawing overwrites pixels and never blends, so the
// order of calls decides what shows: the disc or fill goes first, the letters after it.
class Canvas {
public:
    Canvas(int width, int height, std::string name)
        : texture(std::make_shared<engine::Texture>(width, height, std::move(name))) {}

    void Put(int x, int y, engine::Color c) {
        // Shapes may run over the edge: pixels outside the canvas are dropped, so callers need no
        // clipping of their own.
        if (x < 0 || y < 0 || x >= texture->Width() || y >= texture->Height()) {
            return;
        }
        auto& pixels = texture->MutablePixels();
        // Four bytes a pixel, row by row: on a 100 pixel wide canvas, (3, 2) starts at (2 * 100 +
        // 3) * 4 = 812. The cast comes before the multiplication, so it is done in std::size_t.
        std::size_t at = (static_cast<std::size_t>(y) * texture->Width() + x) * 4;
        const float channels[4] = {c.r, c.g, c.b, c.a};
        for (int i = 0; i < 4; ++i) {
            // Clamping keeps the cast within a byte, and the added 0.5 makes the truncating cast
            // round to the nearest: 0.55 gives 140.25, then 140.75, stored as 140.
            pixels[at + i] =
                static_cast<std::uint8_t>(std::clamp(channels[i], 0.0f, 1.0f) * 255 + 0.5f);
        }
    }
    // A disc of radius r around the centre, with a ring of `ring` pixels in another colour.
    void Disc(float r, engine::Color fill, float ring, engine::Color ringColor) {
        const float cx = texture->Width() / 2.0f, cy = texture->Height() / 2.0f;
        for (int y = 0; y < texture->Height(); ++y) {
            for (int x = 0; x < texture->Width(); ++x) {
                // Distance is taken from the pixel's middle, which keeps the disc symmetric: on
                // 100 pixels the centre is 50, and columns 49 and 50 both lie 0.5 away from it.
                float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
                if (d <= r) {
                    // The ring lies inside r and does not widen the disc. With r = 49 and ring =
                    // 10, pixels beyond 39 get the ring colour; with ring = 0 no pixel does.
                    // Pixels outside r are left as they were.
                    Put(x, y, d > r - ring ? ringColor : fill);
                }
            }
        }
    }
    void Fill(engine::Color c) {
        for (int y = 0; y < texture->Height(); ++y) {
            for (int x = 0; x < texture->Width(); ++x) {
                Put(x, y, c);
            }
        }
    }
    // The glyph scaled by `scale`, centred.
    void Letter(char letter, int scale, engine::Color c) {
        // On a 100 pixel block at scale 6 the glyph is 30 by 42 pixels, so it starts at (35, 29).
        Glyph(letter, (texture->Width() - 5 * scale) / 2, (texture->Height() - 7 * scale) / 2,
              scale, c);
    }
    void Glyph(char letter, int left, int top, int scale, engine::Color c) {
        // Throws std::out_of_range for a character without a glyph. ParseArtList rejects such
        // letters earlier, where the line number can still be told.
        const auto& rows = Glyphs().at(letter);
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 5; ++col) {
                if (rows[row][col] != '#') {
                    continue;
                }
                // Each '#' grows into a square of `scale` by `scale` pixels; the other cells leave
                // what is already drawn beneath them.
                for (int dy = 0; dy < scale; ++dy) {
                    for (int dx = 0; dx < scale; ++dx) {
                        Put(left + col * scale + dx, top + row * scale + dy, c);
                    }
                }
            }
        }
    }
    // The word's glyphs scaled by `scale`, one glyph's column apart, centred.
    void Word(std::string_view word, int scale, engine::Color c) {
        // Five columns of glyph and one of gap. The last glyph needs no gap, so one `scale` comes
        // off the width: "GOOD" at scale 4 is 4 * 24 - 4 = 92 pixels wide and starts at x = 74 on
        // a 240 pixel plate.
        const int advance = 6 * scale;
        const int width = static_cast<int>(word.size()) * advance - scale;
        const int left = (texture->Width() - width) / 2;
        const int top = (texture->Height() - 7 * scale) / 2;
        for (std::size_t i = 0; i < word.size(); ++i) {
            Glyph(word[i], left + static_cast<int>(i) * advance, top, scale, c);
        }
    }
    // A soft white ring of radius r: opaque on the circle, fading out over about `soft` pixels
    // to each side.
    void SoftRing(float r, float soft) {
        const float cx = texture->Width() / 2.0f, cy = texture->Height() / 2.0f;
        for (int y = 0; y < texture->Height(); ++y) {
            for (int x = 0; x < texture->Width(); ++x) {
                // Distance from the circle in units of `soft`, negative inside it. The alpha is 1
                // on the circle, about 0.37 one `soft` away and about 0.02 at two. Only the alpha
                // varies; the colour stays white everywhere.
                const float off = (std::hypot(x + 0.5f - cx, y + 0.5f - cy) - r) / soft;
                Put(x, y, {1, 1, 1, std::exp(-off * off)});
            }
        }
    }
    // Must be the last call on a canvas: the move leaves its texture pointer null, and any later
    // drawing would go through that pointer.
    engine::TexturePtr Take() { return std::move(texture); }

private:
    engine::TexturePtr texture;
};

// Moves from a to b as t goes from 0 to 1. The result is opaque whatever alpha the two colours
// have.
engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

constexpr engine::Color kWhite = engine::Color::White();
constexpr engine::Color kBlack = engine::Color::Black();
constexpr engine::Color kAlert{1.0f, 0.55f, 0.0f, 1};
// The praise plates, one a level from the lowest; each level its own colour, so that a
// screenshot tells them apart.
constexpr std::array<std::string_view, 4> kPraiseWords = {"GOOD", "GREAT", "SUPER", "EXCELLENT"};
// Wide enough for the longest word: "EXCELLENT" at scale 4 takes 9 * 24 - 4 = 212 of the 240
// pixels. A longer word would lose its ends to the canvas edge without an error.
constexpr int kPraiseWidth = 240;
constexpr int kPraiseHeight = 48;

// A round block with its letter; `ring` in the ring colour marks the look.
engine::TexturePtr Block(std::string name, const ArtEntry& e, engine::Color ringColor, float ring) {
    Canvas canvas(kBlockSize, kBlockSize, std::move(name));
    // One pixel less than half the side keeps the disc just off the canvas edge.
    canvas.Disc(kBlockSize / 2.0f - 1, e.color, ring, ringColor);
    canvas.Letter(e.letter, 6, kWhite);
    return canvas.Take();
}

engine::Color ParseColor(const std::string& hex) {
    // Checking every character first matters because std::stoi would also accept a sign or stop
    // quietly at a bad digit. "ff8000" passes and gives 1, 128 / 255 (about 0.5) and 0.
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        throw std::invalid_argument("colour '" + hex + "' is not six hex digits");
    }
    auto channel = [&](int i) { return std::stoi(hex.substr(i * 2, 2), nullptr, 16) / 255.0f; };
    return {channel(0), channel(1), channel(2), 1};
}

// "Scenes/Game/Praise/praise_00" and on.
std::string PraiseName(int level) {
    // Pads to two digits: level 3 gives "praise_03", level 12 "praise_12".
    return std::string(kPraiseRoot) + (level < 10 ? "praise_0" : "praise_") + std::to_string(level);
}

}  // namespace

std::vector<ArtEntry> ParseArtList(std::string_view text) {
    std::vector<ArtEntry> entries;
    std::istringstream in{std::string(text)};
    std::string line;
    // Counts skipped lines too, so the number in an error is the one an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        // A comment needs its '#' in the first column.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        ArtEntry e;
        std::string letter, color;
        // Fields are split at white space. A missing one stays empty and is caught by the checks
        // below; text after the fourth is not read.
        fields >> e.kind >> e.id >> letter >> color;
        try {
            if (e.kind != "chara" && e.kind != "bomb" && e.kind != "boss" && e.kind != "chest") {
                throw std::invalid_argument("unknown kind '" + e.kind + "'");
            }
            if (e.id.empty() || letter.size() != 1 || !Glyphs().contains(letter[0])) {
                throw std::invalid_argument("no glyph for the letter '" + letter + "'");
            }
            e.letter = letter[0];
            e.color = ParseColor(color);
        } catch (const std::exception& error) {
            // Every failure within the line, whichever check threw it, leaves as one
            // std::runtime_error with the line number in front. The first bad line ends the parse,
            // so no partial list is returned.
            throw std::runtime_error("art list line " + std::to_string(number) + ": " +
                                     error.what());
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

std::vector<engine::TexturePtr> MakeCharaPictures(const ArtEntry& e) {
    // Ends in "v0" so that the suffixes complete it: "v00" and "v01" are the base and alert looks,
    // and "on" marks the selected form of each.
    const std::string root = engine::Format("Ids/Block/{0}/cha_block_{0}_v0", e.id);
    // The four looks share disc and letter and differ only in the ring. Base has a thin one in 60%
    // of its own colour; selected and alert have the same width but white against orange; alert
    // selected is white again and told from selected by its 16 pixels against 10.
    return {Block(root + "0", e, Mix(e.color, kBlack, 0.4f), 6), Block(root + "0on", e, kWhite, 10),
            Block(root + "1", e, kAlert, 10), Block(root + "1on", e, kWhite, 16)};
}

std::vector<engine::TexturePtr> MakePictures(const std::vector<ArtEntry>& entries) {
    std::vector<engine::TexturePtr> out;
    const engine::Color dark{0.15f, 0.15f, 0.15f, 1};
    for (const ArtEntry& e : entries) {
        if (e.kind == "chara") {
            auto looks = MakeCharaPictures(e);
            out.insert(out.end(), looks.begin(), looks.end());
        } else if (e.kind == "bomb") {
            out.push_back(
                Block(engine::Format("Scenes/Game/Bomb/{0}/bom_block_{0}_v00", e.id), e, dark, 8));
        } else if (e.kind == "boss") {
            const std::string root = engine::Format("Ids/Boss/{0}/bos_block_{0}_v0", e.id);
            out.push_back(Block(root + "0", e, dark, 8));
            out.push_back(Block(root + "0_glow", e, kWhite, 20));
            out.push_back(Block(root + "1", e, kAlert, 20));
        } else {
            // Takes every kind not named above. From ParseArtList that can only be "chest".
            out.push_back(Block(engine::Format("Ids/Chest/{0}_v00", e.id), e, dark, 4));
        }
    }
    // Built as an entry only to reuse Block, which reads the letter and colour and ignores the
    // kind and id; the picture's name is therefore spelled out in full.
    out.push_back(Block("Scenes/Game/BonusBlock/coin01/bns_block_coin01_v00",
                        {"bonus", "coin01", 'C', {0.95f, 0.8f, 0.1f, 1}}, kWhite, 6));
    out.push_back(Block("Scenes/Game/BonusBlock/point01/bns_block_point01_v00",
                        {"bonus", "point01", 'P', {0.2f, 0.8f, 0.9f, 1}}, kWhite, 6));

    // The Center: a gold disc in a white rim, with no letter, as it chains with every character.
    Canvas center(kBlockSize, kBlockSize, std::string(kCenter));
    center.Disc(kBlockSize / 2.0f - 1, kCenterColour, 7, kWhite);
    out.push_back(center.Take());
    // As many pixels a side as go into one unit, so the picture spans exactly one.
    const int rippleSide = static_cast<int>(kRipplePixelsPerUnit);
    Canvas ripple(rippleSide, rippleSide, std::string(kFeverRipple));
    // Radius 84 and softness 8 on 200 pixels: the circle stays 16 pixels, or two softnesses, from
    // the edge, where the alpha has dropped to about 0.02 and no hard cut shows.
    ripple.SoftRing(rippleSide * 0.42f, rippleSide * 0.04f);
    out.push_back(ripple.Take());

    Canvas point(24, 24, std::string(kLinePoint));
    point.Disc(11, kWhite, 0, kWhite);
    out.push_back(point.Take());
    Canvas segment(8, 8, std::string(kLineSegment));
    segment.Fill(kWhite);
    out.push_back(segment.Take());
    for (char digit : std::string_view("0123456789/")) {
        // '/' cannot be part of a file name, so the separator's picture is called "sep".
        Canvas glyph(20, 28,
                     std::string(kDigitRoot) + (digit == '/' ? "sep" : std::string(1, digit)));
        // At scale 4 a glyph is 20 by 28 pixels, the whole canvas, so digits carry no margin of
        // their own.
        glyph.Letter(digit, 4, kWhite);
        out.push_back(glyph.Take());
    }
    Canvas spark(16, 16, std::string(kParticleRoot) + "spark");
    spark.Disc(7, kWhite, 0, kWhite);
    out.push_back(spark.Take());
    Canvas ring(32, 32, std::string(kParticleRoot) + "ring");
    // A clear fill leaves only the white band between 12 and 15 pixels from the centre.
    ring.Disc(15, engine::Color::Clear(), 3, kWhite);
    out.push_back(ring.Take());
    // Words and colours are matched by index, so kPraiseColours needs an entry for every word
    // here.
    for (std::size_t level = 0; level < kPraiseWords.size(); ++level) {
        Canvas praise(kPraiseWidth, kPraiseHeight, PraiseName(static_cast<int>(level)));
        praise.Fill(kPraiseColours[level]);
        praise.Word(kPraiseWords[level], 4, kWhite);
        out.push_back(praise.Take());
    }
    return out;
}

}  // namespace Zavel::Tools::BoardArt
