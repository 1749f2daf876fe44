/*
 * Requests the board of one card and, once the response arrives, loads the board scene with a
 * fade. The response travels inside the scene's data pack, which the scene needs in order to load.
 */
#include "Scenes/StagecharaStage/StagecharaStageReturn.h"

#include <memory>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/StagecharaLoadStageRequest.h"
#include "Common/Network/Http/Protocol/StagecharaLoadStageResponse.h"
#include "Common/Transition/TransitionPattern.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StagecharaStage/StagecharaStageSceneDataPack.h"

namespace Zavel::Scenes::StagecharaStage {

void LoadStagecharaStage(const std::string& charaCardId) {
    namespace Protocol = Zavel::Common::Network::Http::Protocol;
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::StagecharaLoadStageRequest,
                                                           Protocol::StagecharaLoadStageResponse>(
        Protocol::StagecharaLoadStageRequest(charaCardId),
        [](const Protocol::StagecharaLoadStageResponse& response) {
            // Loading starts only inside this callback, because the pack is built from the
            // response. The two false flags make the scene open as a plain visit.
            SceneManager::Instance()->LoadScene(
                SceneBuildIndex::StagecharaStage,
                std::make_shared<StagecharaStageSceneDataPack>(false, false, response),
                Zavel::Common::Transition::Pattern::Fade);
        });
}

}  // namespace Zavel::Scenes::StagecharaStage
