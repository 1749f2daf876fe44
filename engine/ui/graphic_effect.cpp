/*
 * Limits the grey tone as it is stored: 1.5 becomes 1.
 */
#include "engine/ui/graphic_effect.h"

#include <algorithm>

namespace engine {

void GraphicEffect::SetToneLevel(float value) {
    toneLevel = std::clamp(value, 0.0f, 1.0f);
}

}  // namespace engine
