/*
 * Sets up a scene from a black camera and one component, whose load step does the real work by
 * awaiting FatalReport with the pack's two strings.
 */
#include "Scenes/Error/ErrorScene.h"

#include "Common/Error/FatalReport.h"
#include "Scenes/Error/ErrorSceneDataPack.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Error {

void ErrorScene::Register(engine::SceneLoader& scenes) {
    scenes.Register(static_cast<int>(SceneBuildIndex::Error), "Error", [] {
        SceneCamera::Create(engine::Color::Black());
        engine::SceneObject::Create("ErrorScene")->AddComponent<ErrorScene>();
    });
}

engine::Task ErrorScene::LoadResources(std::shared_ptr<SceneDataPack> dataPack) {
    // Held in the coroutine, the pack outlives the wait, and with it the strings passed by
    // reference.
    auto pack = CastDataPack<ErrorSceneDataPack>(dataPack);
    co_await Zavel::Common::Error::FatalReport::SendAndQuit(pack->ErrorMessage(),
                                                            pack->StackTrace());
}

}  // namespace Zavel::Scenes::Error
