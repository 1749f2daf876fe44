#include "Scenes/Introduction/IntroductionGameStart.h"

// Kept apart from the introduction's other parts: the play's pack headers name the game's
// common namespace unqualified, which the scenes' common namespace would hide.
#include "Scenes/Game/ToGameSceneDataPackFactory.h"
#include "Scenes/SceneManager.h"

namespace Zavel::Scenes::Introduction {

void LoadTutorialPlay(
    const Zavel::Common::Network::Http::Protocol::IntroductionPuzzleStartGameResponse& response) {
    SceneManager::Instance()->LoadScene(
        SceneBuildIndex::Game,
        Game::ToGameSceneDataPackFactory::CreateToGameSceneDataPackIntroduction(response));
}

}  // namespace Zavel::Scenes::Introduction
