/*
 * Bridges the main play and the bonus game: a task waits for the board, then UpdateState sends the
 * request and acts on its outcome. The task and the callbacks only change the step, so every
 * change of the manager's state happens inside UpdateState. Result serves both as the first step
 * and as the idle one after the outcome is taken.
 */
#include "Scenes/Game/Multi/GameManagerStateMultiResult.h"

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/MultiStartBonusTimeRequest.h"
#include "Scenes/Game/Multi/GameManagerMulti.h"
#include "Scenes/Game/State/PlayRequestError.h"

namespace Zavel::Scenes::Game {

namespace Protocol = Zavel::Common::Network::Http::Protocol;

GameManagerStateMultiResult::GameManagerStateMultiResult(GameManagerMulti& manager)
    : GameManagerState(manager), managerMulti(manager) {}

void GameManagerStateMultiResult::StartState() {
    state = EState::Result;
    // An answer from an earlier entry must not be taken for this one's.
    responseData.reset();
    manager.StartTask(coResult());
}

engine::Task GameManagerStateMultiResult::coResult() {
    // The wait lambda holds the manager pointer alone and tests it until the blocks rest; the
    // further second starts only then.
    GameManager* owner = &manager;
    co_await engine::WaitUntil{[owner] { return owner->WaitBlockMove(); }};
    co_await engine::WaitSeconds{1.0};
    state = EState::StartBonusTimeRequest;
}

void GameManagerStateMultiResult::UpdateState(float) {
    switch (state) {
        case EState::StartBonusTimeRequest: {
            // Set before sending, so the following updates do not send the request again.
            state = EState::StartBonusTimeRequestWait;
            std::weak_ptr<GameManagerStateMultiResult*> self = alive;
            Zavel::Common::Network::Http::HttpManager::SendRequest<
                Protocol::MultiStartBonusTimeRequest, Protocol::MultiStartBonusTimeResponse>(
                {},
                [self](const Protocol::MultiStartBonusTimeResponse& response) {
                    if (auto state = self.lock()) {
                        (*state)->responseData = response;
                        (*state)->state = EState::End;
                    }
                },
                // Without an answer there is no bonus game: the play ends without one.
                PlayRequestOption([self] {
                    if (auto state = self.lock()) {
                        (*state)->state = EState::Exit;
                    }
                }));
            break;
        }
        case EState::End:
            // Going back to Result first makes the outcome count once. The answer is present here,
            // since the callback stores it before it sets End.
            state = EState::Result;
            managerMulti.StartBonusGame(*responseData);
            break;
        case EState::Exit:
            state = EState::Result;
            managerMulti.SetState(GameManagerMulti::EState::End);
            break;
        case EState::Result:
        case EState::StartBonusTimeRequestWait:
            break;
    }
}

}  // namespace Zavel::Scenes::Game
