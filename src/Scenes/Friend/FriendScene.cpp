/*
 * Sets up the friend scene around the controller. The registered factory makes the canvas and the
 * scene object, LoadResources gathers the template, header, footer and sounds, and Initialize then
 * places the screen and starts its controller. The canvas links these steps: header, footer and
 * screen all hang under it.
 */
#include "Scenes/Friend/FriendScene.h"

#include <array>

#include "Common/Sounds/SoundManager.h"
#include "Common/Transition/TransitionPattern.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Friend/FriendController.h"
#include "Scenes/Friend/FriendSceneDataPack.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "Scenes/SceneManager.h"
#include "engine/ui/graphic_raycaster.h"

namespace Zavel::Scenes::Friend {

namespace {
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;
}  // namespace

// Only stores the factory; the objects are made when the loader runs it. The scene component lives
// on an object of its own, so it has to be handed the canvas.
void FriendScene::Register(engine::SceneLoader& scenes) {
    scenes.Register(static_cast<int>(SceneBuildIndex::Friend), "Friend", [] {
        engine::SceneObject* canvas =
            SceneCanvas::Create("CanvasFriend", SceneCamera::Create({0.93f, 0.90f, 0.84f, 1}));
        canvas->AddComponent<engine::GraphicRaycaster>();
        auto* scene = engine::SceneObject::Create("FriendScene")->AddComponent<FriendScene>();
        scene->canvas = canvas;
    });
}

engine::Task FriendScene::LoadResources(std::shared_ptr<SceneDataPack>) {
    // Every load below is given this one checker, and the wait at the end covers them all
    // together.
    const auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    engine::Ref<FriendScene> self(this);
    Common::ChromeLoads::Current().Template(
        AssetPath(AssetBundleItem::Scenes__Friend__UITemplates__FriendList), checker.get(),
        [self](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            if (self) {
                self->friendControllerTemplate = std::move(asset);
            }
        });
    if (canvas) {
        Common::Header::Header::Create(checker.get(), *canvas);
        Common::Footer::Footer::Create(
            checker.get(),
            [self](Common::Footer::Footer* footer) {
                // The footer may arrive as null, or after the scene or its canvas is gone; in
                // these cases there is nothing to attach it to.
                if (!footer || !self || !self->canvas) {
                    return;
                }
                footer->Owner().SetParent(self->canvas.Get(), false);
                footer->SetCenterButtonInteractable(false);
            },
            [self] {
                if (self) {
                    self->onPressBackButton();
                }
            },
            nullptr);
    }
    // Static storage keeps both cue arrays valid however long the loading takes, independent of
    // this coroutine.
    static constexpr std::array inBuildCues{
        InBuildSoundCueName::zvl_se_common_gaugeup, InBuildSoundCueName::zvl_se_common_tap_001,
        InBuildSoundCueName::zvl_se_common_tap_003, InBuildSoundCueName::zvl_se_common_tap_back};
    static constexpr std::array cues{SoundCueName::zvl_bgm_menu_home,
                                     SoundCueName::zvl_se_menu_lv_up};
    SoundManager::Instance()->LoadCueSheets(inBuildCues, cues, checker);
    co_await checker->AllLoadWait();
}

void FriendScene::Initialize(std::shared_ptr<SceneDataPack> pack) {
    // The cast gives null for a missing pack or one of another type. The screen is then still
    // placed, but its controller is not started.
    dataPack = std::dynamic_pointer_cast<FriendSceneDataPack>(pack);
    engine::SceneObject* made = Common::InstantiateTemplate(friendControllerTemplate);
    // Without the template or the canvas nothing is shown, and friendController stays unset.
    if (!made || !canvas) {
        return;
    }
    made->SetParent(canvas.Get(), false);
    // Beneath the header and the footer.
    made->SetSiblingIndex(0);
    friendController = made->GetComponent<FriendController>();
    if (friendController && dataPack) {
        // The task is started and not awaited, so this method returns while the controller may
        // still be loading.
        StartTask(friendController->Initialize(dataPack->GetResponse()));
    }
}

void FriendScene::PrepareTransitionOpen() {
    SoundManager::Instance()->PlayBgm(SoundCueName::zvl_bgm_menu_home);
}

// A return action in the pack takes precedence, so whoever opened the scene can decide where back
// leads. Without a pack or an action, back goes to the title scene with a fade.
void FriendScene::onPressBackButton() {
    if (dataPack && dataPack->SceneReturnAction()) {
        dataPack->SceneReturnAction()();
        return;
    }
    SceneManager::Instance()->LoadScene(SceneBuildIndex::Title, nullptr,
                                        Zavel::Common::Transition::Pattern::Fade);
}

}  // namespace Zavel::Scenes::Friend
