/*
 * Sends the character-stage play's finish and opens the result scene with a pack made from the
 * answer and its details.
 */
#include "Scenes/Game/State/GameManagerStateFinishRequestStagechara.h"

#include <memory>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleFinishGameResponse.h"
#include "Scenes/StageCharaPuzzleResult/StageCharaPuzzleResultSceneDataPack.h"

namespace Zavel::Scenes::Game {

namespace Protocol = Zavel::Common::Network::Http::Protocol;

void GameManagerStateFinishRequestStagechara::createRequest(GameManager&) {
    Zavel::Common::Network::Http::HttpManager::SendRequest<
        Protocol::StagecharaPuzzleFinishGameRequest, Protocol::StagecharaPuzzleFinishGameResponse>(
        createFinishRequest(),
        [this](const Protocol::StagecharaPuzzleFinishGameResponse& response) {
            // createDetails takes the response, so it can only run here, once the answer is in;
            // createFinishRequest has already run at sending. SetNext is reached through this, so
            // the state must still exist then.
            SetNext(SceneBuildIndex::StageCharaPuzzleResult,
                    std::make_shared<StageCharaPuzzleResult::StageCharaPuzzleResultSceneDataPack>(
                        response, createDetails(response)));
        },
        createRequestOption());
}

}  // namespace Zavel::Scenes::Game
