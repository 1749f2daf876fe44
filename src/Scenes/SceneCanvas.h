#pragma once

#include <string>

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace Zavel::Scenes {

// The root canvas of a scene's own screen: drawn through the scene's camera on the Default
// sorting layer, so popups, dialogs, loading screens and the touch stopper all lie above it.
// (An overlay canvas would draw over every camera canvas, dialogs included.)
struct SceneCanvas {
    static engine::SceneObject* Create(std::string name, engine::Camera* camera);
};

}  // namespace Zavel::Scenes
