/*
 * Builds the title scene and its sound. The registered builder creates the camera and the scene
 * object; LoadResources fetches the sound cues, Initialize puts the screen template on a canvas,
 * and the transition hooks start the music and then a voice.
 */
#include "Scenes/Title/TitleScene.h"

#include <array>

#include "Common/Resource/ResourceLoader.h"
#include "Common/Sounds/SoundManager.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "Scenes/Title/TitleTemplates.h"
#include "engine/core/random.h"
#include "engine/ui/graphic_raycaster.h"

namespace Zavel::Scenes::Title {

namespace {
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;
}  // namespace

void TitleScene::Register(engine::SceneLoader& scenes) {
    scenes.Register(static_cast<int>(SceneBuildIndex::Title), "Title", [] {
        SceneCamera::Create({0.93f, 0.90f, 0.84f, 1});
        engine::SceneObject::Create("TitleScene")->AddComponent<TitleScene>();
    });
}

// The list holds the music that PrepareTransitionOpen plays, so this task has to finish before
// that hook runs. The title voices are not in it; playTitleCall loads its one voice when it plays
// it.
engine::Task TitleScene::LoadResources(std::shared_ptr<SceneDataPack>) {
    static constexpr std::array cues{
        InBuildSoundCueName::zvl_bgm_menu_title,     InBuildSoundCueName::zvl_se_common_gamestart,
        InBuildSoundCueName::zvl_se_common_tap_001,  InBuildSoundCueName::zvl_se_common_tap_003,
        InBuildSoundCueName::zvl_se_common_tap_back, InBuildSoundCueName::zvl_se_common_popup_001,
        InBuildSoundCueName::zvl_se_common_popup_002};
    const auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    SoundManager::Instance()->LoadCueSheets(cues, {}, checker);
    // Every cue sheet load reports to the shared checker, and the task ends when the checker sees
    // all of them done.
    co_await checker->AllLoadWait();
}

void TitleScene::PrepareTransitionOpen() {
    SoundManager::Instance()->PlayBgm(InBuildSoundCueName::zvl_bgm_menu_title);
}

void TitleScene::OnTransitionOpened() {
    playTitleCall();
}

void TitleScene::playTitleCall() {
    static constexpr std::array voices{
        InBuildSoundCueName::zvl_vo_title_davren, InBuildSoundCueName::zvl_vo_title_vemara,
        InBuildSoundCueName::zvl_vo_title_quessa, InBuildSoundCueName::zvl_vo_title_tivna,
        InBuildSoundCueName::zvl_vo_title_ebrin,  InBuildSoundCueName::zvl_vo_title_orlea};
    // Six voices give Range(0, 6), whose upper end has to be left out because the last valid index
    // is 5.
    const int drawn = engine::Random::Shared().Range(0, static_cast<int>(voices.size()));
    SoundManager::Instance()->LoadAndPlayVoice(voices[static_cast<std::size_t>(drawn)], nullptr);
}

void TitleScene::Initialize(std::shared_ptr<SceneDataPack>) {
    engine::SceneObject* canvas = SceneCanvas::Create("CanvasTitle", engine::Camera::Main());
    // The title's own screen takes taps: the tap to start and its three buttons.
    canvas->AddComponent<engine::GraphicRaycaster>();
    // The template is placed under the canvas, so the canvas and its raycaster are made first.
    Zavel::Common::Resource::ResourceLoader::LoadInstantiateInBuildTemplate(CanvasTitleTemplatePath,
                                                                            canvas);
}

}  // namespace Zavel::Scenes::Title
