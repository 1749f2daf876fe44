/*
 * Sets up the world in which the setup popup is tested, opens the popup from a real stage/info
 * answer and drives it with taps. The constructor registers templates and scenes, boots, and then
 * shelves the assets the popup loads, so a derived test can open it at once. OpenShown stops when
 * the popup is drawn, while Open goes on until it takes touches. Chosen supports and header shops
 * live in static holders, which the destructor clears so that nothing passes from one test to the
 * next.
 */
#pragma once

// The Game headers name Common:: from within Zavel::Scenes: before Zavel::Scenes::Common exists.
#include "Scenes/Game/GameScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/Network/Http/Protocol/StageInfoRequest.h"
#include "Common/Network/Http/Protocol/StageInfoResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Header/HeaderShops.h"
#include "Scenes/Common/PuzzleSetup/PuzzleSupportSettingsHolder.h"
#include "Scenes/PuzzleSetup/PuzzleSetupPopup.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StandInScenes.h"
#include "engine/physics/box2d_driver.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/engine/sound/sound_fixtures.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/support/bundle_shelf.h"

namespace Zavel::Scenes::PuzzleSetup {

// The app's templates in a bare scene against the local server, a registered player, the
// setup popup's template and its two cue sheets on the shelf, drawn by the software renderer.
class PuzzleSetupServerFixture : public Zavel::TestSupport::LocalServerFixture {
protected:
    static constexpr int kReleaseFrames = 20;
    static constexpr const char* kSetSheet = "Sounds/zvl_se_menu_scene_set";
    static constexpr const char* kReleaseSheet = "Sounds/zvl_se_menu_scene_release";

    // The options go to the base class, so a derived fixture that changes the server's records
    // must have them ready before this constructor runs, as part of the argument.
    explicit PuzzleSetupServerFixture(
        localserver::ServerOptions options = Zavel::TestSupport::ServerOnTestKeys())
        : LocalServerFixture(std::move(options)) {
        engine::Screen::SetSize(640, 1136);
        engine::Runtime& runtime = harness.GetRuntime();
        Zavel::App::AppTemplates::Register(runtime.Templates());
        runtime.Scenes().Register(static_cast<int>(SceneBuildIndex::Splash), "Splash", [] {
            engine::SceneObject::Create("BareScene")->AddComponent<framework_test::BareScene>();
        });
        // Starting a play from the popup leads to the Game scene, so it has to be known to the
        // runtime before a test taps start.
        Game::GameScene::Register(runtime.Scenes());
        StandInScenes::Register(runtime.Scenes());
        Register();
        harness.Boot();
        harness.StepFrames(2);
        namespace Dialog = Zavel::Scenes::Common::Dialog;
        chrome_test::ChromeFixture::ShelveTemplate(
            shelf, Dialog::AssetPath(
                       Dialog::AssetBundleItem::Scenes__PuzzleSetup__UITemplates__PuzzleSetup));
        for (const std::string sheet : {kSetSheet, kReleaseSheet}) {
            // The cue is the sheet's name after the slash: "Sounds/zvl_se_menu_scene_set" gives
            // "zvl_se_menu_scene_set". The bundle keeps the full name, and the asset path is built
            // from it too. Each sheet gets one generated cue of 0.2 seconds.
            const std::string cue = sheet.substr(sheet.find('/') + 1);
            shelf.Add(sheet,
                      {{"Assets/_Zavel/AssetBundle/" + sheet + ".sheet", engine::AssetType::Audio,
                        sound_fixtures::Sheet({{cue, sound_fixtures::WavOfSeconds(0.2), false}})}});
        }
        Zavel::Scenes::Common::PuzzleSetup::PuzzleSupportSettingsHolder::Reset();
    }
    ~PuzzleSetupServerFixture() override {
        Zavel::Scenes::Common::PuzzleSetup::PuzzleSupportSettingsHolder::Reset();
        Zavel::Scenes::Common::Header::HeaderShops::Set(nullptr);
    }

    // The stage's setup as the stage map asks for it, and the popup opened from it, once
    // drawn: it may still wait on its opening clip and advices.
    PuzzleSetupPopup* OpenShown(const std::string& stageId,
                                std::function<void()> onClose = nullptr) {
        namespace Protocol = Zavel::Common::Network::Http::Protocol;
        const auto info = Call<Protocol::StageInfoRequest, Protocol::StageInfoResponse>(
            Protocol::StageInfoRequest("stagemap_001", stageId));
        // EXPECT records the failure but does not leave the function, so the check is repeated to
        // avoid reading a missing setup. Callers get null and should assert on it.
        EXPECT_TRUE(info && info->puzzleSetupData);
        if (!info || !info->puzzleSetupData) {
            return nullptr;
        }
        // The close action is handed over to the popup; by default it is empty.
        PuzzleSetupPopup* popup = PuzzleSetupPopup::Open(*info->puzzleSetupData, std::nullopt,
                                                         nullptr, std::move(onClose));
        // The loads come in real time, the opening clip on the frames' clock.
        EXPECT_TRUE(Pump([&] { return popup->canvasGroup->Alpha() == 1; })) << "loaded";
        return popup;
    }
    // The same, once it takes touches.
    PuzzleSetupPopup* Open(const std::string& stageId) {
        // Meant for players with no advice due: an advice keeps the popup from opening until its
        // OK is tapped, so the 120 frames would run out. Such a timeout is recorded as a failure,
        // yet the popup is still returned.
        PuzzleSetupPopup* popup = OpenShown(stageId);
        if (popup) {
            EXPECT_TRUE(harness.StepUntil([&] { return popup->IsOpen(); }, 120)) << "opened";
        }
        return popup;
    }
    // Counts the requests that reached the server, whether or not they were answered with success.
    std::size_t Starts() { return server.Log().EntriesFor("puzzle/startGame").size(); }
    void TapAt(engine::SceneObject& target) {
        harness.Tap(0, chrome_test::CentreOf(target));
        harness.StepFrames(kReleaseFrames);
    }
    // For starts that a check holds up with a question. The frames after the dialog appears let it
    // settle, so the caller can tap its buttons. If none comes, the failure is recorded and the
    // result is null.
    Zavel::Common::Dialog::ButtonReplaceDialog* TapStartForADialog(PuzzleSetupPopup* popup) {
        TapAt(popup->gameStartButton->Owner());
        EXPECT_TRUE(Pump([&] { return framework_test::NewestSystemDialog() != nullptr; }))
            << "a start check asks";
        harness.StepFrames(kReleaseFrames);
        return framework_test::NewestSystemDialog();
    }
    // The point on the screen at `offset` from the object's centre.
    static engine::Vec2 ScreenPoint(engine::SceneObject& object, engine::Vec2 offset = {0, 0}) {
        // Opposite corners (0, 0) and (80, 40) have their centre at (40, 20). The offset is added
        // after the conversion, so it counts in screen units, not in the canvas's world.
        const auto corners = engine::RectTransform::Of(object).WorldCorners();
        const engine::Vec2 centre = object.GetComponentInParent<engine::Canvas>()->WorldToScreen(
            (corners[0] + corners[2]) * 0.5f);
        return {centre.x + offset.x, centre.y + offset.y};
    }

    Zavel::TestSupport::BundleShelf shelf;
    engine::Physics2D physics{harness.GetRuntime(), engine::MakeBox2DDriver()};
    // The order of these members matters, as they are initialised from top to bottom. The
    // reference must be taken while ownedBackend still holds the backend, because the renderer's
    // line then moves it away and leaves the pointer empty. The backend object itself stays where
    // it is, so the reference remains good for as long as the renderer lives.
    std::unique_ptr<engine::SoftwareBackend> ownedBackend =
        std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *ownedBackend;
    engine::RenderSystem render{harness.GetRuntime(), std::move(ownedBackend)};
};

}  // namespace Zavel::Scenes::PuzzleSetup
