#pragma once

#include <functional>
#include <memory>

#include "Scenes/SceneBase.h"
#include "engine/core/object.h"
#include "engine/core/scene_loader.h"

namespace Zavel::Scenes::MyProfile {

class MyProfileSceneDataPack;
namespace Frame {
class UIProfileFrame;
}

// The signed-in player's own profile, entered from the footer menu on a "profile/info"
// answer: the frame with its pages, then the tutorial advices and the support reward notice.
class MyProfileScene : public SceneBase {
public:
    static void Register(engine::SceneLoader& scenes);

    engine::Task LoadResources(std::shared_ptr<SceneDataPack> dataPack) override;
    void Initialize(std::shared_ptr<SceneDataPack> dataPack) override;
    void PrepareTransitionOpen() override;
    void OnTransitionOpened() override;

    // Asks for a fresh answer and loads the scene again on it, with the same way back. It
    // holds no object of the scene, so that it also serves after the scene has been left.
    static std::function<void()> BackToProfileScene(std::function<void()> loadPreviousScene);

    Frame::UIProfileFrame* ProfileFrame() const;

    // Template.
    engine::Ref<engine::SceneObject> mainCanvas;

private:
    engine::Task openingSequence();

    std::shared_ptr<MyProfileSceneDataPack> sceneDataPack;
    engine::Ref<Frame::UIProfileFrame> profileFrame;
};

}  // namespace Zavel::Scenes::MyProfile
