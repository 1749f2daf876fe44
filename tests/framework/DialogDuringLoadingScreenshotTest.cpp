#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/Dialog/SystemDialog.h"
#include "Common/Loading/ScreenLoading/ScreenLoadingParameter.h"
#include "Common/Master/MasterManager.h"
#include "Scenes/SceneCamera.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/framework/SceneChangeFixture.h"
#include "tests/support/expect_pixel.h"

namespace {

using engine::Color;
using framework_test::SceneBuildIndex;
using Zavel::Common::Dialog::Implement::DialogManager::DialogManager;
using Zavel::Common::Loading::ScreenLoading::ScreenLoadingParameter;
using LoadingPattern = Zavel::Common::Loading::ScreenLoading::Pattern;

// Authored colours: the dialog's buttons and frame, the two loading screens' backgrounds and
// the new scene's camera.
constexpr Color kYes{0xf0 / 255.f, 0x8c / 255.f, 0x28 / 255.f, 1};
constexpr Color kNo{0x46 / 255.f, 0x82 / 255.f, 0xc8 / 255.f, 1};
constexpr Color kFrame{1.0f, 0.98f, 0.92f, 1};
constexpr Color kNormalBackground{0.12f, 0.10f, 0.20f, 1};
constexpr Color kTipsBackground{0.98f, 0.95f, 0.88f, 1};
constexpr Color kSceneColour{0.3f, 0.7f, 0.4f, 1};

// Screen points (origin lower left): the No and Yes buttons, the frame beside the body text,
// and a corner that no dialog covers.
constexpr int kNoX = 150, kYesX = 490, kButtonY = 390;
constexpr int kFrameX = 100, kFrameY = 700;
constexpr int kCorner = 10;

using Zavel::TestSupport::ExpectPixel;

struct LoadingScreenCase {
    const char* name;
    std::optional<ScreenLoadingParameter> param;
    Color background;
};

void PrintTo(const LoadingScreenCase& c, std::ostream* os) {
    *os << c.name;
}

// A change into a scene with its own camera, as the game's scenes have. The software renderer
// draws only the frames looked at: rasterising every frame of a change is slow.
struct DialogDuringLoading : framework_test::SceneChangeFixture,
                             testing::WithParamInterface<LoadingScreenCase> {
    engine::SoftwareBackend* backend = nullptr;
    std::unique_ptr<engine::RenderSystem> render;

    DialogDuringLoading() {
        h.GetRuntime().Scenes().Register(static_cast<int>(SceneBuildIndex::AreaMap), "AreaMap", [] {
            Zavel::Scenes::SceneCamera::Create(kSceneColour);
            engine::SceneObject::Create("AreaMap")->AddComponent<framework_test::TraceScene>(
                SceneBuildIndex::AreaMap);
        });
        Zavel::Common::Json::OrderedMap<std::string, std::string> texts;
        texts.Set("tips_msg_test", "ヒント");
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(texts);
    }
    // Steps one frame drawn in software and saves it; the pixels stay readable until the next.
    void DrawFrame(const std::string& name) {
        auto owned = std::make_unique<engine::SoftwareBackend>();
        backend = owned.get();
        render = std::make_unique<engine::RenderSystem>(h.GetRuntime(), std::move(owned));
        h.StepFrames(1);
        backend->SaveScreenshot(testing::TempDir() + "zavel_" + name + "_" + GetParam().name +
                                ".png");
    }
    void StopDrawing() {
        render.reset();
        backend = nullptr;
    }
};

// The loading screen covers everything while the change runs, a dialog that the new scene
// opens in LoadResources included: the dialog waits beneath it and shows once it has gone.
TEST_P(DialogDuringLoading, TheLoadingScreenCoversADialogOpenedDuringTheChange) {
    const LoadingScreenCase& c = GetParam();
    Boot();
    sceneTrace.loadSeconds[SceneBuildIndex::AreaMap] = 1.0;
    sceneTrace.onLoadResources = [](SceneBuildIndex) {
        Zavel::Common::Dialog::SystemDialog::CreateYesNoDialog("確認", "続けますか？", nullptr,
                                                               nullptr);
    };
    Manager().LoadScene(SceneBuildIndex::AreaMap, nullptr, Zavel::Common::Transition::Pattern::Fade,
                        c.param);
    ASSERT_TRUE(h.StepUntil([] { return !DialogManager::Instance().Dialogs().empty(); }, 60));
    DrawFrame("dialog_during_loading");
    ASSERT_NE(LoadingScreen(), nullptr);
    ExpectPixel(*backend, kNoX, kButtonY, c.background);
    ExpectPixel(*backend, kYesX, kButtonY, c.background);
    ExpectPixel(*backend, kCorner, kCorner, c.background);
    StopDrawing();

    FinishChange();
    DrawFrame("dialog_after_loading");
    ASSERT_EQ(DialogManager::Instance().Dialogs().size(), 1u) << "the change kept the new dialog";
    ExpectPixel(*backend, kNoX, kButtonY, kNo);
    ExpectPixel(*backend, kYesX, kButtonY, kYes);
    ExpectPixel(*backend, kFrameX, kFrameY, kFrame);
    ExpectPixel(*backend, kCorner, kCorner, kSceneColour);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DialogDuringLoading,
    testing::Values(LoadingScreenCase{"Normal", std::nullopt, kNormalBackground},
                    LoadingScreenCase{"Tips",
                                      ScreenLoadingParameter(ScreenLoadingParameter::TipsData{
                                          "tips_001", "tips_msg_test"}),
                                      kTipsBackground}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
