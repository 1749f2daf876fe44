/*
 * Builds the outline inside the graphic's own mesh by adding shifted, recoloured copies of its
 * vertices. ModifyMesh does all the work from the four settings, and each setter stores its value
 * and then calls Refresh so that the mesh is made anew.
 */
#include "Common/UIComponents/UIOutline/UIOutline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Zavel::Common::UIComponents {

namespace {

// Clamps before rounding, so 0.5 becomes 128 and 1.7 becomes 255.
int To8Bit(float channel) {
    return static_cast<int>(std::round(std::clamp(channel, 0.0f, 1.0f) * 255));
}

float From8Bit(int channel) {
    return static_cast<float>(channel) / 255;
}

}  // namespace

void UIOutline::ModifyMesh(engine::UiMesh& mesh) {
    if (!IsActiveAndEnabled() || effectNumber <= 0) {
        return;
    }
    const int r = To8Bit(effectColor.r);
    const int g = To8Bit(effectColor.g);
    const int b = To8Bit(effectColor.b);
    const int a = To8Bit(effectColor.a);
    // Room for the copies and the original at once: 4 vertices with 4 copies make 20.
    mesh.reserve(mesh.size() * static_cast<std::size_t>(effectNumber + 1));
    std::size_t start = 0;
    for (int i = 0; i < effectNumber; ++i) {
        const std::size_t end = mesh.size();
        // Four copies lie at 0, 90, 180 and 270 degrees.
        const float angle = static_cast<float>(i) * 6.2831855f / static_cast<float>(effectNumber);
        const float dx = effectDistance * std::cos(angle);
        const float dy = effectDistance * std::sin(angle);
        // Each pass shifts the newest unshifted layer and appends its copy, so every layer
        // comes from the original mesh and the original ends up last.
        for (std::size_t j = start; j < end; ++j) {
            mesh.push_back(mesh[j]);
            engine::UiVertex& v = mesh[j];
            v.position.x += dx;
            v.position.y += dy;
            // The vertex still has the graphic's own alpha here. The product is cut to a whole
            // number: 128 with 200 gives 25600 / 255 = 100.
            const int alpha = useGraphicAlpha ? a * To8Bit(v.color.a) / 255 : a;
            v.color = {From8Bit(r), From8Bit(g), From8Bit(b), From8Bit(alpha)};
        }
        start = end;
    }
}

void UIOutline::SetEffectColor(engine::Color value) {
    effectColor = value;
    Refresh();
}

void UIOutline::SetEffectDistance(float value) {
    effectDistance = value;
    Refresh();
}

void UIOutline::SetEffectNumber(int value) {
    effectNumber = value;
    Refresh();
}

void UIOutline::SetUseGraphicAlpha(bool value) {
    useGraphicAlpha = value;
    Refresh();
}

}  // namespace Zavel::Common::UIComponents
