#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"

namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::DeckEdit {

class UISceneCardSlotPanel;
class UISceneCardSlotPanelForSetting;

// Rank badge pictures of the thumbnail, by rarity: up to 3, 4, and 5 or more.
inline constexpr engine::Color SceneCardRankLow{0.6f, 0.4f, 0.25f, 1};
inline constexpr engine::Color SceneCardRankMiddle{0.7f, 0.72f, 0.8f, 1};
inline constexpr engine::Color SceneCardRankHigh{0.95f, 0.78f, 0.15f, 1};

// A scene-card thumbnail, 100 square, centred in `parent`.
engine::SceneObject* BuildSceneCardThumbnail(engine::SceneObject& parent);
// The scene-card thumbnail, built under its catalogue path.
void RegisterSceneCardThumbnailTemplate(engine::TemplateRegistry& templates);
// A deck page's row of two scene-card slots, 110 square and 10 apart, centred at `at`.
UISceneCardSlotPanel* BuildSceneCardSlotPanel(engine::SceneObject& parent, engine::Vec2 at);
// The scene-card view's two slots, 280 × 150 and 300 apart, centred at `at`.
UISceneCardSlotPanelForSetting* BuildSceneCardSlotPanelForSetting(engine::SceneObject& parent,
                                                                  engine::Vec2 at);

}  // namespace Zavel::Scenes::DeckEdit
