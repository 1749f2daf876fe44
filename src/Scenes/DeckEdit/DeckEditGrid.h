#pragma once

#include <cstddef>

namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::DeckEdit {

// A copy of a card list's (inactive) cell template beside it, shown, at place `index` of the
// grid of three columns that starts at the template's place.
engine::SceneObject* PlaceGridCell(engine::SceneObject& cellTemplate, std::size_t index);

}  // namespace Zavel::Scenes::DeckEdit
