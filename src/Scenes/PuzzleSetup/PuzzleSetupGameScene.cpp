// The Game headers name the protocol as Zavel::Common::Network from within Zavel::Scenes, so they
// come before anything that declares Zavel::Scenes::Common.
#include "Scenes/PuzzleSetup/PuzzleSetupGameScene.h"
#include "Scenes/Game/ToGameSceneDataPackFactory.h"

#include "Common/Loading/ScreenLoading/ScreenLoadingParameter.h"
#include "Common/Transition/TransitionPattern.h"
#include "Scenes/SceneManager.h"

namespace Zavel::Scenes::PuzzleSetup {
namespace {

// Shared by both starts; a template because the two answers are separate types, of which this
// reads just showTips. The pack is moved on to the scene manager.
template <class Answer>
void LoadGameScene(std::shared_ptr<Game::ToGameSceneDataPack> pack, const Answer& answer) {
    // Stays empty when the answer has no tips, and goes to LoadScene in that state.
    std::optional<Zavel::Common::Loading::ScreenLoading::ScreenLoadingParameter> loading;
    if (answer.showTips) {
        loading.emplace(*answer.showTips);
    }
    SceneManager::Instance()->LoadScene(SceneBuildIndex::Game, std::move(pack),
                                        Zavel::Common::Transition::Pattern::Fade, loading);
}

}  // namespace

// The answer is used twice, by the factory for the pack and by LoadGameScene for the tips. The
// stage and the props come from the caller, and a prop may be empty.
void LoadStageMapGameScene(
    const std::optional<Zavel::Common::Network::Http::Protocol::Data::StageData>& stageData,
    const std::string& stagemapName,
    const std::optional<Zavel::Common::Network::Http::Protocol::Data::PropData>& prop1,
    const std::optional<Zavel::Common::Network::Http::Protocol::Data::PropData>& prop2,
    const std::optional<Zavel::Common::Network::Http::Protocol::Data::PropData>& prop3,
    const Zavel::Common::Network::Http::Protocol::PuzzleStartGameRespone& answer) {
    LoadGameScene(Game::ToGameSceneDataPackFactory::CreateToGameSceneDataPackStagMap(
                      stageData, stagemapName, prop1, prop2, prop3, answer),
                  answer);
}

void LoadStagecharaGameScene(
    const Zavel::Common::Network::Http::Protocol::StagecharaPuzzleStartGameRespone& answer) {
    // The factory works from the answer alone here, so the caller passes no stage, map name or
    // props.
    LoadGameScene(Game::ToGameSceneDataPackFactory::CreateToGameSceneDataPackStageChara(answer),
                  answer);
}

}  // namespace Zavel::Scenes::PuzzleSetup
