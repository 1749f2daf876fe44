#pragma once

#include "engine/core/color.h"

// The deck edit's placeholder look, shared by its templates and the views that recolour them.
namespace Zavel::Scenes::DeckEdit::DeckEditLook {

inline constexpr engine::Color PagerOn{0.95f, 0.55f, 0.2f, 1};
inline constexpr engine::Color PagerOff{0.75f, 0.72f, 0.68f, 1};
inline constexpr engine::Color Background{0.93f, 0.90f, 0.84f, 1};
inline constexpr engine::Color Locked{0.55f, 0.55f, 0.58f, 1};
inline constexpr engine::Color Cell{0.98f, 0.96f, 0.9f, 1};
inline constexpr engine::Color CellChosen{1.0f, 0.85f, 0.4f, 1};
// The rank panel's plates of the three frame grades.
inline constexpr engine::Color RankLow{0.72f, 0.5f, 0.3f, 1};
inline constexpr engine::Color RankMiddle{0.72f, 0.76f, 0.82f, 1};
inline constexpr engine::Color RankHigh{0.95f, 0.78f, 0.2f, 1};
// Over the coloured background behind every view but the decks.
inline constexpr engine::Color WhiteScreen{1, 1, 1, 0.5f};

}  // namespace Zavel::Scenes::DeckEdit::DeckEditLook
