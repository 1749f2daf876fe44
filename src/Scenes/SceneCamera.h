#pragma once

#include "engine/core/color.h"
#include "engine/render/camera.h"

namespace Zavel::Scenes {

// The main camera every scene opens with, framing the 640 × 1136 reference screen and fitted
// to the screen's shape by its screen-fit camera.
struct SceneCamera {
    static engine::Camera* Create(engine::Color clearColor);
};

}  // namespace Zavel::Scenes
