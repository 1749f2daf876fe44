#pragma once

namespace engine {

// General categories Mn, Mc and Me (Unicode 14): the marks that join the
// character before them into one text element.
bool IsCombiningMark(char32_t codePoint);

// General category Cf (Unicode 14), such as ZERO WIDTH JOINER or the BOM.
bool IsFormatCharacter(char32_t codePoint);

}  // namespace engine
