/*
 * Passes the scenes' requests on to the game manager and the touch effects. A manager is
 * instantiated first, then set up, then put in its start state.
 */
#include "Scenes/Game/GameSceneManagerCalls.h"

#include <utility>

#include "Common/Touch/TouchEffectManager.h"
#include "Scenes/Game/GameManager.h"
#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/PlaySeed.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"

namespace Zavel::Scenes::Game::GameSceneManagerCalls {

GameManager* Instantiate(const std::string& templatePath) {
    return engine::Runtime::Current().Templates().Instantiate<GameManager>(templatePath);
}

void Setup(GameManager& manager, std::shared_ptr<const GameParam> param) {
    // The parameters go in before Init, so that they are in place when the set-up runs.
    manager.SetGameParam(std::move(param));
    // Seeded before the manager's set-up draws its first fill, whichever frame the load ends on.
    PlaySeed::Apply();
    manager.Init();
}

void SetStartState(GameManager& manager) {
    manager.SetStartState();
}

void DisableTapEffect() {
    // There may be no effect manager, and then nothing needs turning off.
    if (auto* effects = Zavel::Common::Touch::TouchEffectManager::Instance()) {
        effects->SetEnableEffect(false);
    }
}

}  // namespace Zavel::Scenes::Game::GameSceneManagerCalls
