// The Title scene inside the booted app against the local server: the pipeline's own dialogs,
// drawn over the title and answered by tapping their buttons' screen points.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "App/AppTemplates.h"
#include "Common/Data/GlobalDataManager.h"
#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/SceneManager.h"
#include "Scenes/Splash/SplashScene.h"
#include "Scenes/StandInScenes.h"
#include "Scenes/Title/TitleScene.h"
#include "Scenes/Title/TitleSceneController.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/software_backend.h"
#include "tests/network/LocalServerFixture.h"

namespace Zavel::Scenes::Title {
namespace {

using Zavel::Common::Dialog::ButtonReplaceDialog;
using Zavel::Common::Dialog::Implement::DialogManager::DialogManager;

// Screen points of the retry dialog's buttons (the frame is centred on 640 × 1136).
constexpr engine::Vec2 kNoButton{190, 408};
constexpr engine::Vec2 kYesButton{450, 408};
// The title's start animation runs 1.2 s; this waits past it.
constexpr int kStartAnimationFrames = 80;
// The button's release clip runs 0.2 s; this waits past it.
constexpr int kReleaseFrames = 20;
// The band of the dialog's first line, "通信エラー", which the title's name crosses.
constexpr int kFirstLineBottom = 640, kFirstLineTop = 690;

class TitleInTheAppTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    TitleInTheAppTest() {
        engine::Screen::SetSize(640, 1136);
        engine::Runtime& runtime = harness.GetRuntime();
        Zavel::App::AppTemplates::Register(runtime.Templates());
        Splash::SplashScene::Register(runtime.Scenes());
        TitleScene::Register(runtime.Scenes());
        StandInScenes::Register(runtime.Scenes());
        Zavel::Common::Data::GlobalDataManager::Instance().SetLatestAssetBundleVersionData(0, "");
    }

    // Boots into the Splash, which walks on to the Title; returns once a dialog is up.
    ButtonReplaceDialog* BootUntilADialog() {
        harness.Boot();
        const bool titleOpen = harness.StepUntil(
            [] {
                auto* scenes = SceneManager::Instance();
                return scenes->ActiveScene() == SceneBuildIndex::Title && !scenes->IsSceneLoading();
            },
            600);
        EXPECT_TRUE(titleOpen);
        // The title asks for its info once its start animation has run.
        harness.StepFrames(kStartAnimationFrames);
        return NextDialog(0);
    }
    ButtonReplaceDialog* NextDialog(std::size_t shown) {
        EXPECT_TRUE(Pump([&] { return DialogManager::Instance().Dialogs().size() > shown; }));
        const auto& dialogs = DialogManager::Instance().Dialogs();
        return dialogs.empty() ? nullptr
                               : static_cast<ButtonReplaceDialog*>(dialogs.back().Dialog.Get());
    }
    void Tap(engine::Vec2 at) {
        harness.Tap(0, at);
        harness.StepFrames(kReleaseFrames);
    }
    TitleSceneController* Controller() {
        return engine::SceneObject::FindFirstActive<TitleSceneController>();
    }
};

TEST_F(TitleInTheAppTest, TappingYesOnTheNetworkErrorDialogRetriesTheFetch) {
    SetFault("title/info*1=status:503");
    ButtonReplaceDialog* dialog = BootUntilADialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->textBody->GetViewText().substr(0, 15), "通信エラー");
    ASSERT_EQ(server.Log().EntriesFor("title/info").size(), 1u);
    Tap(kYesButton);
    ASSERT_TRUE(Pump([&] {
        return Controller()->Status() != TitleSceneController::TitleInfoRequestStatus::None;
    }));
    EXPECT_EQ(server.Log().EntriesFor("title/info").size(), 2u);
    EXPECT_EQ(Controller()->Status(), TitleSceneController::TitleInfoRequestStatus::Success);
    EXPECT_TRUE(DialogManager::Instance().Dialogs().empty());
}

TEST_F(TitleInTheAppTest, TappingNoEndsInTheTitlesOwnDialog) {
    SetFault("title/info=status:503");
    ASSERT_NE(BootUntilADialog(), nullptr);
    Tap(kNoButton);
    ButtonReplaceDialog* dialog = NextDialog(0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->textBody->GetViewText(), TitleSceneController::TitleInfoErrorText);
    EXPECT_EQ(DialogManager::Instance().Dialogs().size(), 1u);
    EXPECT_EQ(server.Log().EntriesFor("title/info").size(), 1u) << "no retry";
    EXPECT_EQ(Controller()->Status(), TitleSceneController::TitleInfoRequestStatus::None);
    EXPECT_EQ(Zavel::Common::Data::GlobalDataManager::Instance().LatestAssetBundleVersion(), 0);
}

// The title's own art lies beneath the popups: where the dialog's first line and the title's
// name overlap on screen, the line shows and the name does not.
TEST_F(TitleInTheAppTest, ADialogOverTheTitleShowsItsFirstLine) {
    SetFault("title/info=status:503");
    ASSERT_NE(BootUntilADialog(), nullptr);
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    harness.StepFrames(1);
    backend->SaveScreenshot(::testing::TempDir() + "zavel_title_dialog.png");

    // Dark pixels of the title's name colour, and of the dialog's text colour.
    const engine::Color titleName{0.2f, 0.15f, 0.3f, 1};
    const engine::Color dialogText{0.25f, 0.2f, 0.15f, 1};
    auto near = [](engine::Color a, engine::Color b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 0.08f;
    };
    int nameDots = 0, lineDots = 0;
    for (int y = kFirstLineBottom; y < kFirstLineTop; ++y) {
        for (int x = 200; x < 440; ++x) {
            const engine::Color c = backend->PixelAt(x, y);
            nameDots += near(c, titleName);
            lineDots += near(c, dialogText);
        }
    }
    EXPECT_EQ(nameDots, 0) << "the title's name draws over the dialog";
    EXPECT_GT(lineDots, 100) << "the first line is drawn";
}

}  // namespace
}  // namespace Zavel::Scenes::Title
