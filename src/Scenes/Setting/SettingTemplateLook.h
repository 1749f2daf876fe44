#pragma once

#include "engine/core/color.h"

namespace Zavel::Scenes::Setting::Look {

// The settings screens' placeholder look (frames centred on 640 × 1136).
inline constexpr engine::Color Background{0.96f, 0.93f, 0.86f, 1};
inline constexpr engine::Color TitleBar{0.45f, 0.3f, 0.55f, 1};
inline constexpr engine::Color Row{0.35f, 0.55f, 0.75f, 1};
inline constexpr engine::Color Section{0.45f, 0.3f, 0.55f, 1};
inline constexpr engine::Color Badge{0.9f, 0.15f, 0.15f, 1};
inline constexpr engine::Color Done{0.6f, 0.6f, 0.6f, 1};
inline constexpr engine::Color Plate{1.0f, 0.98f, 0.92f, 1};
inline constexpr engine::Color GaugeBack{0.3f, 0.3f, 0.3f, 1};
inline constexpr engine::Color Gauge{0.95f, 0.6f, 0.2f, 1};
inline constexpr float TitleBarY = 412;
// The first row of a page's content, and a menu row's pitch.
inline constexpr float ContentTop = 354;
inline constexpr float RowHeight = 52;

}  // namespace Zavel::Scenes::Setting::Look
