#include "Common/UIComponents/UIText/VerticalWriting.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Common/UIComponents/UIText/VerticalCharacterData.h"

namespace Zavel::Common::UIComponents::UIText {

namespace {

// The column of the first line, in the widget's own y (the screen's x after the turn).
float firstColumn(const VerticalTextSettings& s, float columnPitch, int lineFeeds) {
    const float halfFont = static_cast<float>(s.fontSize / 2);
    switch (static_cast<int>(s.alignment) / 3) {
        case 0:
            return 0.5f * s.height - halfFont;
        case 1:
            return halfFont;
        default:
            return halfFont - 0.5f * s.height + static_cast<float>(lineFeeds) * columnPitch;
    }
}

}  // namespace

void WriteVertically(engine::UiMesh& mesh, std::u32string_view text,
                     const VerticalTextSettings& settings, const VerticalCharacterData* data) {
    const auto font = static_cast<float>(settings.fontSize);
    const float columnPitch = settings.lineSpacing * 2 * font;
    const int lineFeeds = static_cast<int>(std::count(text.begin(), text.end(), U'\n'));
    const float first = firstColumn(settings, columnPitch, lineFeeds);
    const float cos90 = std::cos(std::numbers::pi_v<float> / 2);
    const std::size_t characters = std::min(text.size(), mesh.size() / 6);
    int column = 0;
    for (std::size_t k = 0; k < characters; ++k) {
        const char32_t c = text[k];
        if (c == U'\n') {
            ++column;
            continue;
        }
        const bool upright = !data || !data->StaysTurned(c);
        const VerticalCharacterData::Shift rate =
            data ? data->ShiftOf(c) : VerticalCharacterData::Shift{};
        engine::UiVertex* quad = &mesh[6 * k];
        const engine::Vec3 m = (quad[0].position + quad[3].position) * 0.5f;
        const float y = first - static_cast<float>(column) * columnPitch;
        const engine::Vec3 base{m.x + font * rate.yRate, y + font * rate.xRate, m.z};
        for (int v = 0; v < 6; ++v) {
            const engine::Vec3 r = quad[v].position - m;
            const engine::Vec3 turned =
                upright ? engine::Vec3{r.x * cos90 - r.y, r.x + r.y * cos90, 0} : r;
            quad[v].position = turned + base;
        }
    }
}

}  // namespace Zavel::Common::UIComponents::UIText
