#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "App/AppTemplates.h"
#include "Common/Popup/Implement/PopupManager.h"
#include "Common/Touch/TouchStopper.h"
#include "Scenes/SceneBase.h"
#include "Scenes/SceneBuildIndex.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"

namespace framework_test {

// A first scene that builds nothing of its own, so a test sees only the app's objects.
class BareScene : public Zavel::Scenes::SceneBase {
public:
    engine::Task LoadResources(std::shared_ptr<Zavel::Scenes::SceneDataPack>) override {
        co_return;
    }
    void Initialize(std::shared_ptr<Zavel::Scenes::SceneDataPack>) override {}
};

// The app booted into a bare first scene on the reference screen: the controller has made the
// popup canvas, the touch stopper and the event system, as it does in the game, and touches go
// in at screen points through the engine's input.
struct FrameworkFixture : ::testing::Test {
    engine::testing::Harness h;
    Zavel::Common::Popup::Implement::PopupManager* popups = nullptr;
    Zavel::Common::Touch::TouchStopper* stopper = nullptr;

    FrameworkFixture() {
        engine::Screen::SetSize(640, 1136);
        Zavel::App::AppTemplates::Register(h.GetRuntime().Templates());
        h.GetRuntime().Scenes().Register(
            static_cast<int>(Zavel::Scenes::SceneBuildIndex::Splash), "Splash",
            [] { engine::SceneObject::Create("BareScene")->AddComponent<BareScene>(); });
        h.Boot();
        popups = Zavel::Common::Popup::Implement::PopupManager::Instance();
        stopper = Zavel::Common::Touch::TouchStopper::Instance();
        h.StepFrames(1);
    }

    // A press and release at one screen point, a frame each, then `after` frames.
    void Tap(engine::Vec2 at, int after = 1) {
        h.Tap(0, at);
        h.StepFrames(after);
    }
};

}  // namespace framework_test
