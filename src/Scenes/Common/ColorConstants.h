#pragma once

#include "engine/core/color.h"

namespace Zavel::Scenes::Common::ColorConstants {

// Amounts about to be spent. Stored with a red of 255, which the display clamps to 1.
inline constexpr engine::Color ConsumeItemColor{1.0f, 0.93333334f, 0.34117648f, 1};
// The full-screen popups' background.
inline constexpr engine::Color BackgroundBlue{0.37254903f, 0.7607843f, 0.9098039f, 1};

}  // namespace Zavel::Scenes::Common::ColorConstants
