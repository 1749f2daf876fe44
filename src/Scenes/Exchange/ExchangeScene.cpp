/*
 * Puts the exchange screen together in two stages. The registered builder makes the camera, the
 * canvas and the scene object; the load step then places the store template, the header and the
 * footer on that canvas and asks for the sounds. These loads share one LoadChecker, which the step
 * awaits at its end. The pack kept in the scene feeds the store controller and later answers the
 * footer's back button.
 */
#include "Scenes/Exchange/ExchangeScene.h"

#include <array>

#include "Common/Sounds/SoundManager.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Exchange/ExchangeSceneDataPack.h"
#include "Scenes/Exchange/Store/ExchangeStoreController.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "engine/ui/graphic_raycaster.h"

namespace Zavel::Scenes::Exchange {

namespace {
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;
}  // namespace

void ExchangeScene::Register(engine::SceneLoader& scenes) {
    scenes.Register(static_cast<int>(SceneBuildIndex::Exchange), "Exchange", [] {
        engine::SceneObject* canvas =
            SceneCanvas::Create("CanvasExchange", SceneCamera::Create({0.95f, 0.95f, 0.95f, 1}));
        canvas->AddComponent<engine::GraphicRaycaster>();
        auto* scene = engine::SceneObject::Create("ExchangeScene")->AddComponent<ExchangeScene>();
        // LoadResources places nothing while this is unset, so the builder links the canvas
        // itself.
        scene->canvas = canvas;
    });
}

engine::Task ExchangeScene::LoadResources(std::shared_ptr<SceneDataPack> pack) {
    // Null for a pack of another type; the screen's parts are then skipped, while the sounds are
    // still loaded.
    dataPack = std::dynamic_pointer_cast<ExchangeSceneDataPack>(pack);
    const auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    // The callbacks below can run late, so they test this reference before touching the scene.
    engine::Ref<ExchangeScene> self(this);
    if (canvas && dataPack) {
        Common::PlaceTemplate<Store::ExchangeStoreController>(
            AssetPath(AssetBundleItem::Scenes__Exchange__UITemplates__UIExchangeStoreView),
            checker.get(), *canvas, [self, checker](Store::ExchangeStoreController& controller) {
                if (!self || !self->dataPack) {
                    return;
                }
                self->exchangeStoreController = &controller;
                // The store gets the same checker, so that what it loads can be part of the wait
                // below.
                controller.InitWith(*self->dataPack, checker.get());
            });
        Common::Header::Header::Create(checker.get(), *canvas);
        Common::Footer::Footer::Create(
            checker.get(),
            [self](Common::Footer::Footer* footer) {
                if (footer && self && self->canvas) {
                    footer->Owner().SetParent(self->canvas.Get(), false);
                }
            },
            [self] {
                // The pack is looked up at the tap, and an empty action makes the button do
                // nothing.
                if (self && self->dataPack && self->dataPack->LoadPreviousSceneAction) {
                    self->dataPack->LoadPreviousSceneAction();
                }
            },
            nullptr);
    }
    static constexpr std::array inBuildCues{
        InBuildSoundCueName::zvl_se_common_tap_001, InBuildSoundCueName::zvl_se_common_tap_003,
        InBuildSoundCueName::zvl_se_common_tap_back, InBuildSoundCueName::zvl_se_common_popup_001};
    static constexpr std::array cues{SoundCueName::zvl_bgm_menu};
    SoundManager::Instance()->LoadCueSheets(inBuildCues, cues, checker);
    co_await checker->AllLoadWait();
}

void ExchangeScene::PrepareTransitionOpen() {
    SoundManager::Instance()->PlayBgm(SoundCueName::zvl_bgm_menu);
}

}  // namespace Zavel::Scenes::Exchange
