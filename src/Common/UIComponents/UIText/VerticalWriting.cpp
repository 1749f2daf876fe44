/*
 * Moves the vertices of a laid-out text mesh so that its lines become columns. WriteVertically
 * counts the column breaks of the whole text, lets firstColumn place the first column from that
 * count, then walks the characters and the line starts side by side. Each glyph quad keeps its
 * place along the line, takes its y from the current column and is turned about its own centre if
 * it must stand upright.
 */
#include "Common/UIComponents/UIText/VerticalWriting.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Common/UIComponents/UIText/VerticalCharacterData.h"

namespace Zavel::Common::UIComponents::UIText {

namespace {

// The column of the first line, in the widget's own y (the screen's x after the turn).
float firstColumn(const VerticalTextSettings& s, float columnPitch, int breaks) {
    // With height 200, font size 20, pitch 40 and 2 breaks, case 0 puts the first column at 100 -
    // 10 = 90. The default case puts it at 10 - 100 + 80 = -10, so that the last column, two
    // pitches lower, ends at -90.
    const float halfFont = static_cast<float>(s.fontSize / 2);
    switch (static_cast<int>(s.alignment) / 3) {
        case 0:
            return 0.5f * s.height - halfFont;
        case 1:
            return halfFont;
        default:
            return halfFont - 0.5f * s.height + static_cast<float>(breaks) * columnPitch;
    }
}

// Whether a line of the layout starting at `start` was wrapped there rather than begun by
// the line feed before it.
bool wrapsAt(std::u32string_view text, int start) {
    return start > 0 && static_cast<std::size_t>(start) < text.size() && text[start - 1] != U'\n';
}

}  // namespace

void WriteVertically(engine::UiMesh& mesh, std::u32string_view text,
                     std::span<const engine::TextLine> lines, const VerticalTextSettings& settings,
                     const VerticalCharacterData* data) {
    const auto font = static_cast<float>(settings.fontSize);
    const float columnPitch = settings.lineSpacing * 2 * font;
    int breaks = static_cast<int>(std::count(text.begin(), text.end(), U'\n'));
    for (const engine::TextLine& line : lines) {
        breaks += wrapsAt(text, line.startCharIndex) ? 1 : 0;
    }
    const float first = firstColumn(settings, columnPitch, breaks);
    const float cos90 = std::cos(std::numbers::pi_v<float> / 2);
    const std::size_t characters = std::min(text.size(), mesh.size() / 6);
    int column = 0;
    std::size_t nextLine = 0;
    for (std::size_t k = 0; k < characters; ++k) {
        // Steps past the line starts up to k. Only a wrapped start moves to a new column here; a
        // start after a line feed was already counted when that line feed was met.
        for (; nextLine < lines.size() &&
               static_cast<std::size_t>(lines[nextLine].startCharIndex) <= k;
             ++nextLine) {
            if (static_cast<std::size_t>(lines[nextLine].startCharIndex) == k &&
                wrapsAt(text, lines[nextLine].startCharIndex)) {
                ++column;
            }
        }
        const char32_t c = text[k];
        // A line feed owns six vertices too. They stay as they are, and k moves on past them, so
        // text and mesh keep in step.
        if (c == U'\n') {
            ++column;
            continue;
        }
        const bool upright = !data || !data->StaysTurned(c);
        const VerticalCharacterData::Shift rate =
            data ? data->ShiftOf(c) : VerticalCharacterData::Shift{};
        engine::UiVertex* quad = &mesh[6 * k];
        // The centre of the quad, which requires vertices 0 and 3 to be opposite corners.
        const engine::Vec3 m = (quad[0].position + quad[3].position) * 0.5f;
        const float y = first - static_cast<float>(column) * columnPitch;
        // The rates swap axes because the widget is turned: yRate moves along the widget's x,
        // xRate along its y. At font size 20 a yRate of 0.1 adds 2 to x.
        const engine::Vec3 base{m.x + font * rate.yRate, y + font * rate.xRate, m.z};
        for (int v = 0; v < 6; ++v) {
            const engine::Vec3 r = quad[v].position - m;
            // A quarter turn about the centre with the sine taken as 1: a corner at (3, 1) goes to
            // about (-1, 3). Its z offset becomes 0, and base puts the centre's z back.
            const engine::Vec3 turned =
                upright ? engine::Vec3{r.x * cos90 - r.y, r.x + r.y * cos90, 0} : r;
            quad[v].position = turned + base;
        }
    }
}

}  // namespace Zavel::Common::UIComponents::UIText
