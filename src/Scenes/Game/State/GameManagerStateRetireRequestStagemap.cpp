/*
 * Keeps the play's stage info from construction and uses it, after the retire request is answered,
 * to ask for the stage map again. Whether this is a retry travels in the request as the stage id,
 * and the data pack is built the same way for both cases.
 */
#include "Scenes/Game/State/GameManagerStateRetireRequestStagemap.h"

#include <memory>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/StageMapInfoRequest.h"
#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "Scenes/Game/GameManager.h"
#include "Scenes/Game/GameParam.h"
#include "Scenes/StageMap/StageMapDataPack.h"

namespace Zavel::Scenes::Game {

namespace Protocol = Zavel::Common::Network::Http::Protocol;

GameManagerStateRetireRequestStagemap::GameManagerStateRetireRequestStagemap(
    GameManager& manager, const GameParam& gameParam)
    : GameManagerStateRetireRequest(manager) {
    // Stored as the state's own copy, so createStageRequest does not need gameParam any more.
    // Without stage info the optional stays empty.
    if (const GameStageInfo* info = gameParam.StageInfo()) {
        gameStageInfo = *info;
    }
}

void GameManagerStateRetireRequestStagemap::createStageRequest(GameManager& gameManager) {
    const bool retry = gameManager.Result() == GameManager::EResult::Setup;
    // A retire sends the map id with an empty stage id, a retry sends both, and without stage info
    // both are empty.
    Protocol::StageMapInfoRequest request(gameStageInfo ? gameStageInfo->StagemapId() : "",
                                          retry && gameStageInfo ? gameStageInfo->StageId() : "");
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::StageMapInfoRequest,
                                                           Protocol::StageMapInfoResponse>(
        request,
        [this](const Protocol::StageMapInfoResponse& response) {
            SetNext({SceneBuildIndex::StageMap,
                     std::make_shared<StageMap::StageMapDataPack>(response, std::nullopt)});
        },
        createRequestOption());
}

}  // namespace Zavel::Scenes::Game
