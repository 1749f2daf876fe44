#pragma once

#include "engine/core/color.h"

namespace Zavel::Scenes::Common::ColorConstants {

// Amounts about to be spent. Stored with a red of 255, which the display clamps to 1.
inline constexpr engine::Color ConsumeItemColor{1.0f, 0.93333334f, 0.34117648f, 1};
// The full-screen popups' background.
inline constexpr engine::Color BackgroundBlue{0.37254903f, 0.7607843f, 0.9098039f, 1};
// The event rankings' background.
inline constexpr engine::Color BackgroundOrange{0.98039216f, 0.6666667f, 0.3137255f, 1};

// Scene-card names on frames of low, middle and high rarity.
inline constexpr engine::Color FontOnLowFrame{117.0f / 255, 64.0f / 255, 15.0f / 255, 1};
inline constexpr engine::Color FontOnMiddleFrame{55.0f / 255, 50.0f / 255, 47.0f / 255, 1};
inline constexpr engine::Color FontOnHighFrame{112.0f / 255, 68.0f / 255, 0.0f, 1};
// By scene-card rarity 0 to 5.
inline constexpr engine::Color FontColorOfEachSceneCardRarity[] = {
    FontOnLowFrame, FontOnLowFrame,    FontOnLowFrame,
    FontOnLowFrame, FontOnMiddleFrame, FontOnHighFrame};

}  // namespace Zavel::Scenes::Common::ColorConstants
