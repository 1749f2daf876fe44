#pragma once

#include <cstdint>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/padding.h"

namespace Zavel::Common::UIComponents::UICellRecycleScrollView {
class UICellRecycleScrollView;
}

namespace Zavel::Scenes::Common::Dialog::TemplateParts {

// Pieces the code-built templates of the shared dialogs and screen chrome are made of; the
// colours and sizes are this project's own placeholder look.
inline constexpr engine::Color FrameColor{1.0f, 0.98f, 0.92f, 1};
inline constexpr engine::Color TextColor{0.25f, 0.2f, 0.15f, 1};
inline constexpr engine::Color OkColor{0x3c / 255.f, 0xb3 / 255.f, 0x71 / 255.f, 1};
inline constexpr engine::Color CancelColor{0x46 / 255.f, 0x82 / 255.f, 0xc8 / 255.f, 1};

// A child placed at `position` (from its parent's centre) with `size`.
engine::SceneObject* Child(engine::SceneObject& parent, const char* name, engine::Vec2 position,
                           engine::Vec2 size);
engine::Image* Panel(engine::SceneObject& parent, const char* name, engine::Vec2 position,
                     engine::Vec2 size, engine::Color color);
Zavel::Common::UIComponents::UIText::UIText* Text(engine::SceneObject& parent, const char* name,
                                                  engine::Vec2 position, engine::Vec2 size,
                                                  int fontSize);
// A small texture of one colour, for plates whose look changes by sprite.
engine::SpritePtr PlainSprite(engine::Color color);
// Makes a scroll view take the drags that start anywhere on it: a drag goes to the scroll view
// above what the finger pressed, and rows of texts and pictures take no touches, nor do the gaps
// between rows, so a clear plate behind them takes the press.
void TakesDrags(engine::SceneObject& view);
// A vertically scrolling, masked column of rows at `position` with `size`: returns its
// content, where the rows go, top-aligned and `spacing` apart.
engine::SceneObject& ScrollColumn(engine::SceneObject& parent, engine::Vec2 position,
                                  engine::Vec2 size, float spacing);
// A plate with a centred white label.
Zavel::Common::UIComponents::UIButton* Button(engine::SceneObject& parent, const char* name,
                                              engine::Vec2 position, engine::Vec2 size,
                                              engine::Color color, const char* label);

// A vertical recycle list (UICellRecycleScrollView) on `root`, 600 wide, with `cell` as its
// cell base; returns its scroll view.
engine::SceneObject* RecycleList(engine::SceneObject& root, engine::SceneObject& cell,
                                 float cellHeight, engine::Vec2 at, engine::Vec2 size);

struct GridLayout {
    std::int32_t columns = 1;
    engine::Vec2 cellSize;
    // Between cells, across and down.
    float gap = 0;
    engine::Padding padding;
};
// A masked, vertically scrolling recycle grid (UICellRecycleScrollView) on `root` at `at` of
// `size`, with `cell` as its cell base.
Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView* RecycleGrid(
    engine::SceneObject& root, engine::SceneObject& cell, const GridLayout& layout, engine::Vec2 at,
    engine::Vec2 size);

}  // namespace Zavel::Scenes::Common::Dialog::TemplateParts
