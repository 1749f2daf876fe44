#pragma once

#include <functional>

#include "Common/Network/Http/Protocol/StagecharaPuzzleFinishGameRequest.h"
#include "Scenes/Game/State/GameManagerStateFinishRequest.h"

namespace Zavel::Scenes::Game {

// The character-stage play's finish: the mode policy builds the request from the play; the
// answer opens the character-stage result.
class GameManagerStateFinishRequestStagechara : public GameManagerStateFinishRequest {
public:
    using CreateFinishRequest =
        std::function<Zavel::Common::Network::Http::Protocol::StagecharaPuzzleFinishGameRequest()>;

    GameManagerStateFinishRequestStagechara(GameManager& manager, CreateFinishRequest createFinish)
        : GameManagerStateFinishRequest(manager), createFinishRequest(std::move(createFinish)) {}

protected:
    void createRequest(GameManager& gameManager) override;

private:
    CreateFinishRequest createFinishRequest;
};

}  // namespace Zavel::Scenes::Game
