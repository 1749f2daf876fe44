#pragma once

#include <functional>

#include "Common/Network/Http/Protocol/IntroductionSaveRequest.h"
#include "Scenes/Game/State/GameManagerStateFinishRequest.h"

namespace Zavel::Scenes::Game {

// The tutorial play's finish: the introduction's save of the cleared tutorial with its score;
// the answer's introduction data takes the first-run introduction on to the tutorial's result.
class GameManagerStateFinishRequestIntroduction : public GameManagerStateFinishRequest {
public:
    using CreateFinishRequest =
        std::function<Zavel::Common::Network::Http::Protocol::IntroductionSaveRequest()>;

    GameManagerStateFinishRequestIntroduction(GameManager& manager,
                                              CreateFinishRequest createFinish)
        : GameManagerStateFinishRequest(manager), createFinishRequest(std::move(createFinish)) {}

protected:
    void createRequest(GameManager& gameManager) override;

private:
    CreateFinishRequest createFinishRequest;
};

}  // namespace Zavel::Scenes::Game
