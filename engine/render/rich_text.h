#pragma once

#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

// How one character of a text is drawn once its markup is read.
struct RichTextStyle {
    bool tag = false;   // a character of a tag: drawn as nothing
    int fontStyle = 0;  // Font::kBold | Font::kItalic
    int size = 0;
    bool colored = false;  // `color` replaces the text's own colour
    Color color;
};

// Reads the markup <b>, <i>, <color=…> (#RRGGBB, #RRGGBBAA or a colour name) and <size=…>
// (pixels) with their closing tags into one style per code point. A tag counts only when its
// closing tag follows in nesting order; an unknown tag, a bad value, an opening tag left open and
// a closing tag without its opening tag are text and drawn as written.
void ReadRichText(std::u32string_view text, int baseSize, std::vector<RichTextStyle>& styles);

}  // namespace engine
