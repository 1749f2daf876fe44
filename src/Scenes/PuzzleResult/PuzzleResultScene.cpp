/*
 * Builds the result screen's objects, gathers what it needs before it opens and hands over to the
 * controller. LoadResources stores the data pack first, since the voice loading and the music
 * choice read it, and then counts the sound, voice and view loads on one shared checker. The
 * controller it creates there is the one OnTransitionOpened later starts, so loading has to come
 * before the opening.
 */
#include "Scenes/PuzzleResult/PuzzleResultScene.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Sounds/SoundManager.h"
#include "Scenes/Common/Voice/VoiceManager.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "engine/ui/graphic_raycaster.h"

namespace Zavel::Scenes::PuzzleResult {

namespace {
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;
using VoiceType = Zavel::Common::Network::Http::Protocol::Data::CharaCardVoiceType;
}  // namespace

// The lambda captures nothing and makes new objects on each run, so it can serve for more than one
// visit to the scene.
void PuzzleResultScene::Register(engine::SceneLoader& scenes) {
    scenes.Register(static_cast<int>(SceneBuildIndex::PuzzleResult), "PuzzleResult", [] {
        engine::SceneObject* canvas =
            SceneCanvas::Create("CanvasPuzzleResult", SceneCamera::Create({0.5f, 0.87f, 0.92f, 1}));
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::SceneObject::Create("PuzzleResultScene")->AddComponent<PuzzleResultScene>();
    });
}

engine::Task PuzzleResultScene::LoadResources(std::shared_ptr<SceneDataPack> pack) {
    const auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    // The cast gives null for a null pack as well as for one of another type, so both end in the
    // throw below, before a load has begun.
    sceneDataPack = std::dynamic_pointer_cast<PuzzleResultSceneDataPack>(pack);
    if (!sceneDataPack) {
        throw std::invalid_argument("PuzzleResultScene needs a PuzzleResultSceneDataPack");
    }
    loadSoundResources(checker);
    loadVoices(checker);
    sceneController = engine::SceneObject::Create("PuzzleResultController")
                          ->AddComponent<PuzzleResultController>();
    // Init gets a plain pointer. The shared pointer in this coroutine's frame keeps the checker
    // alive until the wait below is over.
    sceneController->Init(sceneDataPack, checker.get());
    co_await checker->AllLoadWait();
}

void PuzzleResultScene::loadSoundResources(
    const std::shared_ptr<Zavel::Common::Utility::LoadChecker>& checker) {
    // Cues of the two enums go to LoadCueSheets as separate lists. Both result tunes are loaded,
    // although PrepareTransitionOpen plays just one. Without a SoundManager nothing is requested,
    // and the screen still opens.
    static constexpr std::array inBuild{InBuildSoundCueName::zvl_se_common_gaugeup,
                                        InBuildSoundCueName::zvl_se_introduction_resultcount};
    static constexpr std::array downloaded{SoundCueName::zvl_bgm_menu_result_positive,
                                           SoundCueName::zvl_bgm_menu_result_negative,
                                           SoundCueName::zvl_se_menu_submission_clear,
                                           SoundCueName::zvl_se_menu_stage_star1,
                                           SoundCueName::zvl_se_menu_stage_star2,
                                           SoundCueName::zvl_se_menu_stage_star3,
                                           SoundCueName::zvl_se_menu_lv_up,
                                           SoundCueName::zvl_se_menu_gameresult_chestopen,
                                           SoundCueName::zvl_se_menu_gameresult_closenessmax};
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->LoadCueSheets(inBuild, downloaded, checker);
    }
}

// Only the main card speaks: its retry line after a failed play, its level-up line when it grew
// and its high-score line.
void PuzzleResultScene::loadVoices(
    const std::shared_ptr<Zavel::Common::Utility::LoadChecker>& checker) {
    const auto& response = sceneDataPack->GetResponse();
    const auto& deck = sceneDataPack->PlayResultDetailResponse().highScoreDeckData;
    // Without a deck the main card is unknown, and without a party list its growth is, so no voice
    // is loaded.
    if (!deck || !response.partyMemberList) {
        return;
    }
    for (const auto& member : *response.partyMemberList) {
        if (member.charaCardId != deck->charaCardId) {
            continue;
        }
        std::vector<VoiceType> types;
        if (!response.isClear) {
            types.push_back(VoiceType::gameplay_retry);
        }
        // A single growth entry does not count as a level-up. A failed play with two entries loads
        // the retry, level-up and high-score lines; a cleared one with one entry loads just the
        // last.
        if (member.growthDataList && member.growthDataList->size() > 1) {
            types.push_back(VoiceType::lvup);
        }
        types.push_back(VoiceType::highscore);
        const std::array cards{deck->charaCardId};
        Zavel::Scenes::Common::Voice::VoiceManager::Instance().LoadCueSheets(cards, types, checker);
        // Stops at the first match, so a card listed twice is loaded once.
        return;
    }
}

void PuzzleResultScene::PrepareTransitionOpen() {
    if (SoundManager* sound = SoundManager::Instance()) {
        // A missing pack is tested first and gets the negative tune, like a failed play.
        sound->PlayBgm(sceneDataPack && sceneDataPack->GetResponse().isClear
                           ? SoundCueName::zvl_bgm_menu_result_positive
                           : SoundCueName::zvl_bgm_menu_result_negative);
    }
}

void PuzzleResultScene::OnTransitionOpened() {
    // Still null if LoadResources threw on its pack; then no sequence is started.
    if (sceneController) {
        sceneController->StartTask(sceneController->PlayResultAnimation());
    }
}

}  // namespace Zavel::Scenes::PuzzleResult
