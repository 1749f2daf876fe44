/*
 * Sends a play's closing request once and then leaves the scene. SetNext stores the destination,
 * and a following update passes it to the manager.
 */
#include "Scenes/Game/State/GameManagerStateFinishRequest.h"

#include <utility>

#include "Scenes/Game/GameManager.h"
#include "Scenes/Game/State/PlayRequestError.h"

namespace Zavel::Scenes::Game {

void GameManagerStateFinishRequest::UpdateState(float) {
    switch (state) {
        case EState::Request:
            // Set before sending, so a SetNext made during the call keeps its End.
            state = EState::Wait;
            createRequest(manager);
            break;
        case EState::End:
            // Cleared first, because dataPack is moved out and Final must run only once.
            state = EState::None;
            manager.Final(nextScene, std::move(dataPack));
            break;
        case EState::Wait:
        case EState::None:
            break;
    }
}

Zavel::Common::Network::Http::RequestOption GameManagerStateFinishRequest::createRequestOption() {
    // A failure takes the same exit as an answer, with the title as destination and no pack.
    return PlayRequestOption([this] { SetNext(SceneBuildIndex::Title, nullptr); });
}

void GameManagerStateFinishRequest::SetNext(SceneBuildIndex scene,
                                            std::shared_ptr<SceneDataPack> pack) {
    nextScene = scene;
    dataPack = std::move(pack);
    state = EState::End;
}

}  // namespace Zavel::Scenes::Game
