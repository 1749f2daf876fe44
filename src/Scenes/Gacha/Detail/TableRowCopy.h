#pragma once

namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::Gacha::Detail {

// A copy of a table's first row under the table, placed below its last row, the table
// lengthened by a row: the page's column places its blocks by their heights.
engine::SceneObject& AppendRowCopy(engine::SceneObject& table, engine::SceneObject& firstRow,
                                   engine::SceneObject& lastRow);

}  // namespace Zavel::Scenes::Gacha::Detail
