#include "Scenes/SceneCamera.h"

#include "Scenes/Common/MainCamera/ScreenFitCamera.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes {

engine::Camera* SceneCamera::Create(engine::Color clearColor) {
    engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
    eye->GetTransform().SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    // Half the reference height in world units of 100 pixels.
    camera->SetOrthographicSize(5.68f);
    camera->SetClearColor(clearColor);
    camera->SetTaggedMain(true);
    // Fits the reference screen into screens of other shapes when the scene starts.
    eye->AddComponent<Common::MainCamera::ScreenFitCamera>()->mainCamera = camera;
    return camera;
}

}  // namespace Zavel::Scenes
