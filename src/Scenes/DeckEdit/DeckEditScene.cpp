/*
 * Builds the deck edit scene and takes it from loading to its end. LoadResources checks the data
 * pack, starts the loads under one checker, fills the scene-wide singletons and only then sets up
 * the controller, which is started once the transition has opened. OnDestroy drops those
 * singletons and turns the sprite caches off again, so nothing of this visit carries over except
 * what the manager saves.
 */
#include "Scenes/DeckEdit/DeckEditScene.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Common/Voice/VoiceManager.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardBase.h"
#include "Scenes/DeckEdit/DeckEditManager.h"
#include "Scenes/DeckEdit/DeckEditSceneController.h"
#include "Scenes/DeckEdit/DeckEditSceneDataPack.h"
#include "Scenes/DeckEdit/DeckEditSceneUserDataRepository.h"
#include "Scenes/DeckEdit/DeckSettingView/DeckEditLook.h"
#include "Scenes/DeckEdit/Prop/UIPropDesignatedInfo.h"
#include "Scenes/DeckEdit/Prop/UIPropInfo.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardThumbnail.h"
#include "Scenes/DeckEdit/Sort/DeckEditSortController.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "engine/core/scene_object.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit {

namespace {
using Zavel::Common::Extensions::CreateStretchedChild;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;

// The lists and slots redraw their cards often: while the scene runs each picture is loaded
// once, and the scene's end lets them all go.
void switchSpriteCaches(bool enable) {
    // Both the start and the end of the scene go through this list, so another view with a sprite
    // cache of its own belongs here too.
    UICharaCardBase::ChangeSpriteCacheEnable(enable);
    UISceneCardThumbnail::ChangeSpriteCacheEnable(enable);
    Prop::UIPropInfo::ChangeSpriteCacheEnable(enable);
    Prop::UIPropDesignatedInfo::ChangeSpriteCacheEnable(enable);
}

engine::Image* stretchedImage(const char* name, engine::SceneObject& parent, engine::Color color) {
    auto* image = CreateStretchedChild(name, parent)->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}
}  // namespace

void DeckEditScene::Register(engine::SceneLoader& scenes) {
    scenes.Register(static_cast<int>(SceneBuildIndex::DeckEdit), "DeckEdit", [] {
        engine::SceneObject* canvas =
            SceneCanvas::Create("CanvasDeckEdit", SceneCamera::Create(DeckEditLook::Background));
        canvas->AddComponent<engine::GraphicRaycaster>();
        // The scene object is separate from the canvas, which is why the scene and the controller
        // are handed pointers to the canvas parts they use.
        engine::SceneObject* sceneObject = engine::SceneObject::Create("DeckEditScene");
        auto* scene = sceneObject->AddComponent<DeckEditScene>();
        auto* controller = sceneObject->AddComponent<DeckEditSceneController>();
        controller->contentArea = CreateStretchedChild("ContentArea", *canvas);
        // Created after the content area, so the mask lies over it, and it starts as opaque black.
        controller->blackMask = &stretchedImage("BlackMask", *canvas, {0, 0, 0, 1})->Owner();
        scene->uiRoot = canvas;
        scene->controller = controller;
    });
}

engine::Task DeckEditScene::LoadResources(std::shared_ptr<SceneDataPack> dataPack) {
    // The cast gives null for a pack of another type, so a wrong pack and a missing one end in the
    // same exception. The tests run left to right, each guarding the next, and come before any
    // load starts or any cache is switched on.
    auto pack = std::dynamic_pointer_cast<DeckEditSceneDataPack>(dataPack);
    if (!pack || !pack->DeckEditSceneLoadData || !pack->DeckEditSceneLoadData->userData) {
        throw std::logic_error("the DeckEdit scene takes a DeckEditSceneDataPack with its data");
    }
    // The coroutine keeps this shared pointer until the wait is over, so the raw pointers passed
    // to the header and the controller stay valid while their loads run.
    const auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    Common::Header::Header::Create(checker.get(), *uiRoot);
    static constexpr std::array inBuildCues{
        InBuildSoundCueName::zvl_se_common_tap_001,  InBuildSoundCueName::zvl_se_common_tap_003,
        InBuildSoundCueName::zvl_se_common_tap_back, InBuildSoundCueName::zvl_se_common_popup_001,
        InBuildSoundCueName::zvl_se_common_gaugeup,  InBuildSoundCueName::zvl_se_common_tap_004};
    static constexpr std::array cues{SoundCueName::zvl_bgm_menu,
                                     SoundCueName::zvl_se_menu_scene_release,
                                     SoundCueName::zvl_se_menu_scene_set};
    SoundManager::Instance()->LoadCueSheets(inBuildCues, cues, checker);
    // Switched on before the controller is set up, so that the first pictures it asks for are
    // cached as well.
    switchSpriteCaches(true);
    // The panels read the display option through this instance, so it has to be filled before the
    // controller can draw them. The first access also loads the saved visit times.
    DeckEditManager::Instance().InitWith(pack->displayOption);
    auto& repository = DeckEditSceneUserDataRepository::Instance();
    // The card ids for the voice load below come from the repository, so it must be filled by
    // then.
    repository.InitWith(*pack->DeckEditSceneLoadData->userData);
    // Decide plays the chosen card's voice at once, whichever card it is.
    std::vector<std::string> ownedCardIds;
    ownedCardIds.reserve(repository.CharaCards.size());
    for (const auto& [id, card] : repository.CharaCards) {
        ownedCardIds.push_back(id);
    }
    static constexpr std::array voiceTypes{
        Scenes::Common::Voice::VoiceManager::CharaCardVoiceType::cardselect};
    Scenes::Common::Voice::VoiceManager::Instance().LoadCueSheets(ownedCardIds, voiceTypes,
                                                                  checker);
    // The controller adds its loads to the same checker, so this call has to come before the wait
    // for them to be waited for.
    controller->InitWith(pack->displayOption, checker.get());
    co_await checker->AllLoadWait();
}

void DeckEditScene::PrepareTransitionOpen() {
    // The cue is among those LoadResources waited for, so the music can start as the transition
    // opens.
    SoundManager::Instance()->PlayBgm(SoundCueName::zvl_bgm_menu);
}

// The notice banners the scene change paused stay paused here.
void DeckEditScene::OnTransitionOpened() {
    // The controller was set up during loading, but its start is held back until the transition
    // has opened.
    controller->OnStartDeckEditScene();
}

void DeckEditScene::OnDestroy() {
    DeckEditSceneUserDataRepository::Destroy();
    DeckEditSortController::Destroy();
    // This also writes the visit times to the saved record.
    DeckEditManager::Destroy();
    switchSpriteCaches(false);
}

}  // namespace Zavel::Scenes::DeckEdit
