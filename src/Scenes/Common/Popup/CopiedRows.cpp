/*
 * Grows a one-row list to the wanted number of rows by cloning its first row, then resizes the
 * list to fit.
 */
#include "Scenes/Common/Popup/CopiedRows.h"

#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Common::Popup {

std::vector<engine::SceneObject*> CopyRows(engine::SceneObject& original, engine::SceneObject& list,
                                           std::size_t count) {
    if (count == 0) {
        original.SetActive(false);
        return {};
    }
    std::vector<engine::SceneObject*> rows{&original};
    // Starts at 1 because the original is row 0; a count of 1 makes no copies.
    for (std::size_t i = 1; i < count; ++i) {
        rows.push_back(engine::SceneObject::Instantiate(original, &list));
    }
    auto& transform = engine::RectTransform::Of(list);
    const float rowHeight = engine::RectTransform::Of(original).SizeDelta().y;
    // Three rows of height 80 give 240.
    transform.SetSizeDelta({transform.SizeDelta().x, rowHeight * static_cast<float>(count)});
    return rows;
}

}  // namespace Zavel::Scenes::Common::Popup
