/*
 * Sets up the settings scene and loads what it needs before it opens. Register stores a builder
 * that makes the canvas and the scene object; LoadResources then places the main template and the
 * header on that canvas, requests the sounds and waits on one shared checker.
 * PrepareTransitionOpen starts the menu music, whose cue is requested in LoadResources, so it
 * belongs after that load.
 */
#include "Scenes/Setting/SettingScene.h"

#include <array>

#include "Common/Sounds/SoundManager.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "Scenes/Setting/SettingSceneController.h"
#include "Scenes/Setting/SettingSceneDataPack.h"
#include "engine/ui/graphic_raycaster.h"

namespace Zavel::Scenes::Setting {

namespace {
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;
}  // namespace

void SettingScene::Register(engine::SceneLoader& scenes) {
    scenes.Register(static_cast<int>(SceneBuildIndex::Setting), "Setting", [] {
        engine::SceneObject* canvas =
            SceneCanvas::Create("CanvasSetting", SceneCamera::Create({0.93f, 0.90f, 0.84f, 1}));
        // The menu, its pages and the footer take taps.
        canvas->AddComponent<engine::GraphicRaycaster>();
        auto* scene = engine::SceneObject::Create("SettingScene")->AddComponent<SettingScene>();
        scene->canvas = canvas;
    });
}

engine::Task SettingScene::LoadResources(std::shared_ptr<SceneDataPack> dataPack) {
    const auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    // A pack of another type, or none, becomes null here, which the controller accepts.
    auto pack = std::dynamic_pointer_cast<SettingSceneDataPack>(dataPack);
    engine::Ref<SettingScene> self(this);
    // Without a canvas the template and the header are left out, but the sounds are still loaded.
    if (canvas) {
        // The callback owns a share of the checker and of the pack, so the raw pointers it passes
        // on are valid during Initialize even if it runs late.
        Common::PlaceTemplate<SettingSceneController>(
            AssetPath(AssetBundleItem::Scenes__Setting__UITemplates__Setting), checker.get(),
            *canvas, [self, checker, pack](SettingSceneController& controller) {
                if (self) {
                    self->controller = &controller;
                    controller.Initialize(checker.get(), pack.get());
                }
            });
        Common::Header::Header::Create(checker.get(), *canvas);
    }
    // Static, so the arrays stay valid while the coroutine is suspended.
    static constexpr std::array inBuildCues{InBuildSoundCueName::zvl_se_common_tap_001,
                                            InBuildSoundCueName::zvl_se_common_tap_004,
                                            InBuildSoundCueName::zvl_se_common_tap_back};
    static constexpr std::array cues{SoundCueName::zvl_bgm_menu};
    SoundManager::Instance()->LoadCueSheets(inBuildCues, cues, checker);
    co_await checker->AllLoadWait();
}

void SettingScene::PrepareTransitionOpen() {
    SoundManager::Instance()->PlayBgm(SoundCueName::zvl_bgm_menu);
}

}  // namespace Zavel::Scenes::Setting
