/*
 * Requests the select answer and, in the response callback, loads the select scene with that
 * answer in a new data pack, under a fade.
 */
#include "Scenes/StagecharaSelectStage/StagecharaSelectReturn.h"

#include <memory>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/StagecharaLoadCharaSelectRequest.h"
#include "Common/Network/Http/Protocol/StagecharaLoadCharaSelectResponse.h"
#include "Common/Transition/TransitionPattern.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StagecharaSelectStage/StagecharaSceneDataPack.h"

namespace Zavel::Scenes::StagecharaSelectStage {

// The scene load sits in the callback, so the current scene stays until an answer comes. The
// select scene hands this function to its own header and footer, where it loads the scene afresh.
void LoadStagecharaSelectStage() {
    namespace Protocol = Zavel::Common::Network::Http::Protocol;
    Zavel::Common::Network::Http::HttpManager::SendRequest<
        Protocol::StagecharaLoadCharaSelectRequest, Protocol::StagecharaLoadCharaSelectResponse>(
        {}, [](const Protocol::StagecharaLoadCharaSelectResponse& response) {
            // The pack takes its own copy, as the callback only borrows the response.
            SceneManager::Instance()->LoadScene(SceneBuildIndex::StageCharaSelectStage,
                                                std::make_shared<StagecharaSceneDataPack>(response),
                                                Zavel::Common::Transition::Pattern::Fade);
        });
}

}  // namespace Zavel::Scenes::StagecharaSelectStage
