/*
 * Turns a colour's text into an engine colour through one packed form, red in the top byte and
 * alpha in the lowest. The text is lowered first, so the name table and the digit reader need only
 * small letters. Text without a leading # is looked up among the names; the rest is read as hex
 * digits into the same packed form, which fromRgba splits into floats.
 */
#include "Scenes/Gacha/Detail/HtmlColor.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/text/case.h"

namespace Zavel::Scenes::Gacha::Detail {

namespace {

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 23> kNamedColors{{
    {"red", 0xff0000ff},      {"cyan", 0x00ffffff},      {"blue", 0x0000ffff},
    {"darkblue", 0x0000a0ff}, {"lightblue", 0xadd8e6ff}, {"purple", 0x800080ff},
    {"yellow", 0xffff00ff},   {"lime", 0x00ff00ff},      {"fuchsia", 0xff00ffff},
    {"white", 0xffffffff},    {"silver", 0xc0c0c0ff},    {"grey", 0x808080ff},
    {"gray", 0x808080ff},     {"black", 0x000000ff},     {"orange", 0xffa500ff},
    {"brown", 0xa52a2aff},    {"maroon", 0x800000ff},    {"green", 0x008000ff},
    {"olive", 0x808000ff},    {"navy", 0x000080ff},      {"teal", 0x008080ff},
    {"aqua", 0x00ffffff},     {"magenta", 0xff00ffff},
}};

// Gives 0 to 15, or -1 for other characters; capitals count as other, so the text must be lowered
// first.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Each byte is divided by 255, so 0x80 becomes about 0.502 and 0xff exactly 1.
engine::Color fromRgba(std::uint32_t rgba) {
    const auto channel = [rgba](int shift) {
        return static_cast<float>((rgba >> shift) & 0xffu) / 255.0f;
    };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

std::optional<engine::Color> ParseHtmlColor(std::string_view text) {
    const std::string lower = engine::ToLowerInvariant(text);
    if (lower.empty() || lower[0] != '#') {
        for (const auto& [name, rgba] : kNamedColors) {
            if (lower == name) {
                return fromRgba(rgba);
            }
        }
        return std::nullopt;
    }
    const std::string_view digits = std::string_view(lower).substr(1);
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    if (!shortForm && digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    std::uint32_t rgba = 0;
    int channels = 0;
    for (std::size_t i = 0; i < digits.size(); i += shortForm ? 1 : 2) {
        const int high = hexDigit(digits[i]);
        // A short digit stands for itself twice: #f80 gives 255, 136 and 0, the same as #ff8800.
        // In the long forms the even length keeps i + 1 in range.
        const int low = shortForm ? high : hexDigit(digits[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        rgba = (rgba << 8) | static_cast<std::uint32_t>(high * 16 + low);
        ++channels;
    }
    // Without alpha the colour is opaque.
    if (channels == 3) {
        rgba = (rgba << 8) | 0xffu;
    }
    return fromRgba(rgba);
}

}  // namespace Zavel::Scenes::Gacha::Detail
