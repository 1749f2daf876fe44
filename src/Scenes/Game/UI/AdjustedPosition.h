#pragma once

#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::UI {

// A flying effect's target: the object's world position with x and y over the main camera's
// viewport height, so that a camera letterboxed by the screen fit still aims right.
inline engine::Vec3 AdjustedPosition(const engine::SceneObject& object, float ratio) {
    const engine::Vec3 p = object.GetTransform().Position();
    return {p.x / ratio, p.y / ratio, p.z};
}

}  // namespace Zavel::Scenes::Game::UI
