/*
 * Adds a table row by copying the first one and placing it a row's height below the last. With
 * height 40 and the last row at y -80, the copy lands at -120 and the table grows by 40.
 */
#include "Scenes/Gacha/Detail/TableRowCopy.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Gacha::Detail {

// For several rows, pass each returned copy as the next lastRow, or the copies land on one
// another.
engine::SceneObject& AppendRowCopy(engine::SceneObject& table, engine::SceneObject& firstRow,
                                   engine::SceneObject& lastRow) {
    engine::SceneObject* copy = engine::SceneObject::Instantiate(firstRow, &table);
    const float height = engine::RectTransform::Of(firstRow).SizeDelta().y;
    engine::RectTransform::Of(*copy).SetAnchoredPosition(
        engine::RectTransform::Of(lastRow).AnchoredPosition() - engine::Vec2{0, height});
    auto& rect = engine::RectTransform::Of(table);
    rect.SetSizeDelta(rect.SizeDelta() + engine::Vec2{0, height});
    return *copy;
}

}  // namespace Zavel::Scenes::Gacha::Detail
