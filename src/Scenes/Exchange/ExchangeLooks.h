#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Zavel::Scenes::Exchange::Looks {

// The stores' backgrounds: blue for the two cycle stores, green for the limited one and orange
// for the event's.
inline constexpr engine::Color kBackgroundBlue{128 / 255.f, 221 / 255.f, 234 / 255.f, 1};
inline constexpr engine::Color kBackgroundGreen{212 / 255.f, 231 / 255.f, 168 / 255.f, 1};
inline constexpr engine::Color kBackgroundOrange{250 / 255.f, 214 / 255.f, 157 / 255.f, 1};

// This project's placeholder look of the store screen; the tests check pixels of it.
inline constexpr engine::Color kPickup{1.0f, 0.85f, 0.3f, 1};
inline constexpr engine::Color kCell{1.0f, 0.97f, 0.9f, 1};
inline constexpr engine::Color kIconPlate{0.85f, 0.85f, 0.85f, 1};
inline constexpr engine::Color kDiscount{0.9f, 0.2f, 0.25f, 1};
inline constexpr engine::Color kSoldOut{0.3f, 0.3f, 0.3f, 0.8f};
inline constexpr engine::Color kTabFuboCurrency{0.35f, 0.55f, 0.9f, 1};
inline constexpr engine::Color kTabMedal{0.3f, 0.7f, 0.75f, 1};
inline constexpr engine::Color kTabLimited{0.5f, 0.7f, 0.3f, 1};
inline constexpr engine::Color kTabEvent{0.9f, 0.6f, 0.25f, 1};
inline constexpr engine::Vec2 kCellSize{190, 230};

}  // namespace Zavel::Scenes::Exchange::Looks
