/*
 * Sends the stage-map play's finish and opens the result scene with the answer, its details and
 * the stored stage.
 */
#include "Scenes/Game/State/GameManagerStateFinishRequestStagemap.h"

#include <memory>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/PuzzleFinishGameResponse.h"
#include "Scenes/PuzzleResult/PuzzleResultSceneDataPack.h"

namespace Zavel::Scenes::Game {

namespace Protocol = Zavel::Common::Network::Http::Protocol;

void GameManagerStateFinishRequestStagemap::createRequest(GameManager&) {
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::PuzzleFinishGameRequest,
                                                           Protocol::PuzzleFinishGameResponse>(
        createFinishRequest(),
        [this](const Protocol::PuzzleFinishGameResponse& response) {
            // stageData was handed over at construction and is not changed by the answer, so the
            // pack gets the old stage next to the new response. The details are built from the
            // response and so have to wait for it.
            SetNext(SceneBuildIndex::PuzzleResult,
                    std::make_shared<PuzzleResult::PuzzleResultSceneDataPack>(
                        response, createDetails(response), stageData));
        },
        createRequestOption());
}

}  // namespace Zavel::Scenes::Game
