#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace Zavel::Tools::BoardArt {

// One entry of the art list: a kind ("chara", "bomb", "boss", "chest"), its image id, the
// letter drawn on it and its colour.
struct ArtEntry {
    std::string kind;
    std::string id;
    char letter = '?';
    engine::Color color;
};

// Reads the art list (content/board/art/README.md). Throws std::runtime_error naming the line
// for an unknown kind, a letter the glyphs lack or a colour that is not six hex digits.
std::vector<ArtEntry> ParseArtList(std::string_view text);

// Every picture the list makes, named by its file name: the block looks per entry, then the
// fixed bonus blocks, Center, fever ripple, chain line, digit and particle pictures.
std::vector<engine::TexturePtr> MakePictures(const std::vector<ArtEntry>& entries);

// The pictures of one character block (base, selected, alert, alert selected), as used alone.
std::vector<engine::TexturePtr> MakeCharaPictures(const ArtEntry& entry);

// The fixed names of the pictures that belong to no entry.
inline constexpr std::string_view kLinePoint = "Scenes/Game/Line/line_point";
inline constexpr std::string_view kLineSegment = "Scenes/Game/Line/line_segment";
inline constexpr std::string_view kDigitRoot = "Scenes/Game/Number/num_";   // + 0-9, "sep"
inline constexpr std::string_view kParticleRoot = "Scenes/Game/Particle/";  // + spark, ring
inline constexpr std::string_view kPraiseRoot = "Scenes/Game/Praise/";
// The board's Center block, and the ring that fever's ripple widens (at kRipplePixelsPerUnit, so
// that it spans one unit as the ripple's clip expects).
inline constexpr std::string_view kCenter = "Scenes/Game/Center/cnt_block_v00";
inline constexpr std::string_view kFeverRipple = "Scenes/Game/Fever/fever_ripple";
inline constexpr float kRipplePixelsPerUnit = 200;
// The Center's gold, which a screenshot finds at the board's centre.
inline constexpr engine::Color kCenterColour{0.96f, 0.78f, 0.25f, 1};
// The praise plates "praise_00" … of the levels from the lowest; each level's colour behind its
// white word.
inline constexpr engine::Color kPraiseColours[] = {
    {0.2f, 0.7f, 0.3f, 1}, {0.2f, 0.45f, 0.9f, 1}, {0.65f, 0.3f, 0.85f, 1}, {0.9f, 0.6f, 0.1f, 1}};

}  // namespace Zavel::Tools::BoardArt
