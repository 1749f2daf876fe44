/*
 * Sends two requests in a row and then leaves the scene. UpdateState acts on RetireRequest,
 * StageRequest and End and moves on in the same call, so none of them acts twice; the two wait
 * states hold until a callback changes the state. An error in either request skips what remains
 * and goes to End with the title.
 */
#include "Scenes/Game/State/GameManagerStateRetireRequest.h"

#include <utility>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/PuzzleRetireGameRequest.h"
#include "Common/Network/Http/Protocol/PuzzleRetireGameRespone.h"
#include "Scenes/Game/GameManager.h"
#include "Scenes/Game/State/PlayRequestError.h"

namespace Zavel::Scenes::Game {

namespace Protocol = Zavel::Common::Network::Http::Protocol;

void GameManagerStateRetireRequest::UpdateState(float) {
    switch (state) {
        case EState::RetireRequest:
            // The wait state is set before sending. In the reverse order, an answer delivered
            // during the send would set StageRequest and then be overwritten, and the state would
            // wait forever.
            state = EState::RetireRequestWait;
            createRetireRequest(manager);
            break;
        case EState::StageRequest:
            state = EState::StageRequestWait;
            createStageRequest(manager);
            break;
        case EState::End:
            // Set first so that further updates do nothing: Final is called once, and the pack
            // moved out below is not used again.
            state = EState::None;
            manager.Final(nextSceneInfo.sceneBuildIndex,
                          std::move(nextSceneInfo.nextSceneDataPack));
            break;
        case EState::RetireRequestWait:
        case EState::StageRequestWait:
        case EState::None:
            break;
    }
}

void GameManagerStateRetireRequest::createRetireRequest(GameManager&) {
    // The answer's content is not read; its arrival alone starts the second request.
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::PuzzleRetireGameRequest,
                                                           Protocol::PuzzleRetireGameRespone>(
        Protocol::PuzzleRetireGameRequest{},
        [this](const Protocol::PuzzleRetireGameRespone&) { state = EState::StageRequest; },
        createRequestOption());
}

Zavel::Common::Network::Http::RequestOption GameManagerStateRetireRequest::createRequestOption() {
    // Used by the retire request here and by the variants' stage requests, so both fail the same
    // way: once the dialog is confirmed, the title is next, with no data pack.
    return PlayRequestOption([this] { SetNext({SceneBuildIndex::Title, nullptr}); });
}

void GameManagerStateRetireRequest::SetNext(NextSceneInfo next) {
    // Only stores the target; the scene is left on the next UpdateState, not inside the network or
    // dialog callback.
    nextSceneInfo = std::move(next);
    state = EState::End;
}

}  // namespace Zavel::Scenes::Game
