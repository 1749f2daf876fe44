#pragma once

#include <functional>

#include "Common/Network/Http/Protocol/ProfileHighScoreInfoResponse.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleFinishGameRequest.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleFinishGameResponse.h"
#include "Scenes/Game/State/GameManagerStateFinishRequest.h"

namespace Zavel::Scenes::Game {

// The character-stage play's finish: the mode policy builds the request from the play; the
// answer, with the play's details built from it, opens the character-stage result.
class GameManagerStateFinishRequestStagechara : public GameManagerStateFinishRequest {
public:
    using CreateFinishRequest =
        std::function<Zavel::Common::Network::Http::Protocol::StagecharaPuzzleFinishGameRequest()>;

    using CreateDetails =
        std::function<Zavel::Common::Network::Http::Protocol::ProfileHighScoreInfoResponse(
            const Zavel::Common::Network::Http::Protocol::StagecharaPuzzleFinishGameResponse&)>;

    GameManagerStateFinishRequestStagechara(GameManager& manager, CreateFinishRequest createFinish,
                                            CreateDetails createDetails)
        : GameManagerStateFinishRequest(manager),
          createFinishRequest(std::move(createFinish)),
          createDetails(std::move(createDetails)) {}

protected:
    void createRequest(GameManager& gameManager) override;

private:
    CreateFinishRequest createFinishRequest;
    CreateDetails createDetails;
};

}  // namespace Zavel::Scenes::Game
