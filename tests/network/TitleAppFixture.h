#pragma once

#include <gtest/gtest.h>

#include <string>

#include "App/AppTemplates.h"
#include "Common/Data/GlobalDataManager.h"
#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/Protocol/IntroductionPuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/IntroductionPuzzleStartGameResponse.h"
#include "Common/Network/Http/Protocol/IntroductionSaveRequest.h"
#include "Common/Network/Http/Protocol/IntroductionSaveResponse.h"
#include "Common/Network/Http/Protocol/LicenseAgreeRequest.h"
#include "Common/Network/Http/Protocol/LicenseAgreeResponse.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/TextInputDialog.h"
#include "Scenes/SceneManager.h"
#include "Scenes/Setting/SettingScene.h"
#include "Scenes/Splash/SplashScene.h"
#include "Scenes/StandInScenes.h"
#include "Scenes/Title/TitleScene.h"
#include "Scenes/Title/TitleSceneController.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/keyboard.h"
#include "engine/ui/rect_transform.h"
#include "tests/framework/NewestDialog.h"
#include "tests/network/LocalServerFixture.h"

namespace Zavel::TestSupport {

// The real app booted through the Splash into the Title against the local server, with the
// title info applied (so the message master holds the server's texts). Touches go in at
// screen points through the engine's input.
class TitleAppFixture : public LocalServerFixture {
protected:
    // Screen points of the general dialog's OK and of the text input's field and decision
    // (frames centred on 640 × 1136).
    static constexpr engine::Vec2 kOk{320, 408};
    static constexpr engine::Vec2 kInputField{320, 548};
    static constexpr engine::Vec2 kInputDecision{450, 418};
    // The title's start animation runs 1.2 s; a button's release clip 0.2 s.
    static constexpr int kStartAnimationFrames = 80;
    static constexpr int kReleaseFrames = 20;

    TitleAppFixture() { registerTheApp(); }
    explicit TitleAppFixture(localserver::ServerOptions options)
        : LocalServerFixture(std::move(options)) {
        registerTheApp();
    }

    void registerTheApp() {
        engine::Screen::SetSize(640, 1136);
        engine::Runtime& runtime = harness.GetRuntime();
        Zavel::App::AppTemplates::Register(runtime.Templates());
        Scenes::Splash::SplashScene::Register(runtime.Scenes());
        Scenes::Title::TitleScene::Register(runtime.Scenes());
        Scenes::Setting::SettingScene::Register(runtime.Scenes());
        Scenes::StandInScenes::Register(runtime.Scenes());
        Zavel::Common::Data::GlobalDataManager::Instance().SetLatestAssetBundleVersionData(0, "");
    }

    void BootToTheTitle() {
        harness.Boot();
        EXPECT_TRUE(harness.StepUntil([] { return TitleOpen(); }, 600));
        harness.StepFrames(kStartAnimationFrames);
        EXPECT_TRUE(Pump([] {
            using Scenes::Title::TitleSceneController;
            auto* title = engine::SceneObject::FindFirstActive<TitleSceneController>();
            return title &&
                   title->Status() == TitleSceneController::TitleInfoRequestStatus::Success;
        }));
    }
    static bool TitleOpen() {
        auto* scenes = Scenes::SceneManager::Instance();
        return scenes->ActiveScene() == Scenes::SceneBuildIndex::Title && !scenes->IsSceneLoading();
    }
    void Tap(engine::Vec2 at) {
        harness.Tap(0, at);
        harness.StepFrames(kReleaseFrames);
    }
    // Opens a text input by tapping `opener`, types `text` and decides.
    void Enter(engine::Vec2 opener, const std::string& text) {
        Tap(opener);
        ASSERT_TRUE(InputOpen());
        Tap(kInputField);
        TypeAndDecide(text);
    }
    // Types into the open input and decides. The field must have the focus: a dialog shown
    // over the input takes it away.
    void TypeAndDecide(const std::string& text) {
        engine::Keyboard::InjectText(text);
        harness.StepFrames(1);
        Tap(kInputDecision);
    }
    // Where an object of a screen canvas lies on the screen (origin lower-left).
    static engine::Vec2 ScreenCentreOf(engine::SceneObject& object) {
        const auto c = engine::RectTransform::Of(object).WorldCorners();
        const engine::Vec3 centre{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, c[0].z};
        const engine::Vec3 screen = engine::Camera::Main()->WorldToScreenPoint(centre);
        return {screen.x, screen.y};
    }
    static bool InputOpen() {
        return engine::SceneObject::FindFirstActive<Scenes::Common::Dialog::TextInputDialog>() !=
               nullptr;
    }
    static std::size_t DialogCount() {
        return Common::Dialog::Implement::DialogManager::DialogManager::Instance().Dialogs().size();
    }
    // A registered device that has agreed to the terms and moved its introduction on to
    // `progress` by the server's own steps.
    void PlayerAt(Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress progress) {
        using namespace Zavel::Common::Network::Http::Protocol;
        using Data::IntroductionProgress;
        Register();
        Call<LicenseAgreeRequest, LicenseAgreeResponse>(LicenseAgreeRequest(1));
        for (IntroductionProgress step :
             {IntroductionProgress::name_inputed, IntroductionProgress::puzzle_cleared,
              IntroductionProgress::download_started, IntroductionProgress::download_finished,
              IntroductionProgress::completed}) {
            if (step > progress) {
                break;
            }
            // The tutorial's clear needs its play started.
            if (step == IntroductionProgress::puzzle_cleared) {
                ASSERT_TRUE(
                    (Call<IntroductionPuzzleStartGameRequest, IntroductionPuzzleStartGameResponse>(
                        IntroductionPuzzleStartGameRequest())));
            }
            ASSERT_TRUE((Call<IntroductionSaveRequest, IntroductionSaveResponse>(
                IntroductionSaveRequest(step, "Zav", 0))));
        }
        Zavel::Common::User::UserManager::Reset();
    }
    // The newest dialog, when it is a general dialog.
    static std::string Message(const char* id) {
        return Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(id);
    }
};

}  // namespace Zavel::TestSupport
