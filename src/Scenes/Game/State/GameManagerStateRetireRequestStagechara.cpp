/*
 * Keeps the main character's card id from construction and, after the retire request is answered,
 * loads that card's stage with it. Retire and retry send the same request and open the same scene;
 * they differ only in the retry flag given to the data pack.
 */
#include "Scenes/Game/State/GameManagerStateRetireRequestStagechara.h"

#include <memory>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/StagecharaLoadStageRequest.h"
#include "Common/Network/Http/Protocol/StagecharaLoadStageResponse.h"
#include "Scenes/Game/GameManager.h"
#include "Scenes/Game/GameParam.h"
#include "Scenes/StagecharaStage/StagecharaStageSceneDataPack.h"

namespace Zavel::Scenes::Game {

namespace Protocol = Zavel::Common::Network::Http::Protocol;

GameManagerStateRetireRequestStagechara::GameManagerStateRetireRequestStagechara(
    GameManager& manager, const GameParam& gameParam)
    : GameManagerStateRetireRequest(manager) {
    // A play without a main character leaves the id empty, and the stage request is still sent
    // with it.
    if (const GameCharaParam* main = gameParam.MainCharaParam()) {
        charaCardId = main->CharaId();
    }
}

void GameManagerStateRetireRequestStagechara::createStageRequest(GameManager& gameManager) {
    // A Setup result marks a retry, any other a plain retire. It is read at sending and captured
    // by value, so the answer uses the choice as it was then, whatever Result gives later.
    const bool retry = gameManager.Result() == GameManager::EResult::Setup;
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::StagecharaLoadStageRequest,
                                                           Protocol::StagecharaLoadStageResponse>(
        Protocol::StagecharaLoadStageRequest(charaCardId),
        [this, retry](const Protocol::StagecharaLoadStageResponse& response) {
            SetNext({SceneBuildIndex::StagecharaStage,
                     std::make_shared<StagecharaStage::StagecharaStageSceneDataPack>(false, retry,
                                                                                     response)});
        },
        createRequestOption());
}

}  // namespace Zavel::Scenes::Game
