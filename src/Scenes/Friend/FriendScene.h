#pragma once

#include <memory>

#include "Scenes/SceneBase.h"
#include "engine/core/object.h"
#include "engine/core/scene_loader.h"

namespace engine {
class ObjectTemplateAsset;
}

namespace Zavel::Scenes::Friend {

class FriendController;
class FriendSceneDataPack;

// Where the player manages friends: each visit starts from the "friend/info" answer it is
// opened with; the header and a footer with only its back button sit above the screen.
class FriendScene : public SceneBase {
public:
    static void Register(engine::SceneLoader& scenes);
    engine::Task LoadResources(std::shared_ptr<SceneDataPack> dataPack) override;
    void Initialize(std::shared_ptr<SceneDataPack> dataPack) override;
    void PrepareTransitionOpen() override;
    void onPressBackButton();

    engine::Ref<engine::SceneObject> canvas;
    std::shared_ptr<engine::ObjectTemplateAsset> friendControllerTemplate;
    engine::Ref<FriendController> friendController;
    std::shared_ptr<FriendSceneDataPack> dataPack;
};

}  // namespace Zavel::Scenes::Friend
