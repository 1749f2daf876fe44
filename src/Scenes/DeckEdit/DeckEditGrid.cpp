/*
 * Places list cells by copying a template and moving each copy a whole number of steps from the
 * template's own position.
 */
#include "Scenes/DeckEdit/DeckEditGrid.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::DeckEdit {

namespace {
constexpr int kColumns = 3;
constexpr float kCellGap = 10;
}  // namespace

engine::SceneObject* PlaceGridCell(engine::SceneObject& cellTemplate, std::size_t index) {
    const engine::Vec2 origin = engine::RectTransform::Of(cellTemplate).AnchoredPosition();
    const engine::Vec2 size = engine::RectTransform::Of(cellTemplate).Size();
    engine::SceneObject* made =
        engine::SceneObject::Instantiate(cellTemplate, cellTemplate.Parent());
    made->SetActive(true);
    // For a cell of 100 by 120, index 4 gives column 1 and row 1, so the copy sits 110 to the
    // right and 130 down. Rows go down by lowering y.
    const auto column = static_cast<float>(static_cast<int>(index) % kColumns);
    const auto row = static_cast<float>(static_cast<int>(index) / kColumns);
    engine::RectTransform::Of(*made).SetAnchoredPosition(
        {origin.x + column * (size.x + kCellGap), origin.y - row * (size.y + kCellGap)});
    return made;
}

}  // namespace Zavel::Scenes::DeckEdit
