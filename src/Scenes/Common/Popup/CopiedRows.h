#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::Popup {

// `count` rows of a list whose first row is the original the others copy, in list order. The
// copies are made before any row is drawn, so each holds only what its own draw adds; the
// list's height becomes the rows' and its width stays. No rows hides the original.
std::vector<engine::SceneObject*> CopyRows(engine::SceneObject& original, engine::SceneObject& list,
                                           std::size_t count);

template <class Row>
std::vector<Row*> CopyRowsOf(Row& original, engine::SceneObject& list, std::size_t count) {
    std::vector<Row*> rows;
    for (engine::SceneObject* row : CopyRows(original.Owner(), list, count)) {
        rows.push_back(row->GetComponent<Row>());
    }
    return rows;
}

}  // namespace Zavel::Scenes::Common::Popup
