#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void CanvasScaler::SetReferenceResolution(Vec2 value) {
    if (!(value.x > 0) || !(value.y > 0)) {
        throw std::invalid_argument("a canvas reference resolution must have a positive size");
    }
    referenceResolution = value;
}

float CanvasScaler::ScaleFor(Vec2 pixels) const {
    float byWidth = pixels.x / referenceResolution.x;
    float byHeight = pixels.y / referenceResolution.y;
    float scale = match == Match::Width    ? byWidth
                  : match == Match::Height ? byHeight
                                           : std::min(byWidth, byHeight);
    // A screen of no size still gets a usable scale instead of a division by zero later.
    return scale > 0 ? scale : 1;
}

}  // namespace engine
