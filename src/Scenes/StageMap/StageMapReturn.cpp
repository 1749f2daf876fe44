/*
 * Asks the server for a stage map's state and loads the stage map scene with the answer.
 */
#include "Scenes/StageMap/StageMapReturn.h"

#include <memory>
#include <optional>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/StageMapInfoRequest.h"
#include "Common/Transition/TransitionPattern.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StageMap/StageMapDataPack.h"

namespace Zavel::Scenes::StageMap {

void LoadStageMap(const std::string& stageMapId) {
    namespace Http = Zavel::Common::Network::Http;
    Http::HttpManager::SendRequest<Http::Protocol::StageMapInfoRequest,
                                   Http::Protocol::StageMapInfoResponse>(
        Http::Protocol::StageMapInfoRequest(stageMapId, ""),
        [](const Http::Protocol::StageMapInfoResponse& answer) {
            // Nothing is loaded here until the answer has come. Each load gets a new pack, since
            // StageMapScene writes its viewer stages into the pack it is given.
            SceneManager::Instance()->LoadScene(
                SceneBuildIndex::StageMap, std::make_shared<StageMapDataPack>(answer, std::nullopt),
                Zavel::Common::Transition::Pattern::Fade);
        });
}

}  // namespace Zavel::Scenes::StageMap
