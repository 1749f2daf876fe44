#pragma once

#include <functional>

#include "Common/Network/Http/Protocol/Data/StageData.h"
#include "Common/Network/Http/Protocol/ProfileHighScoreInfoResponse.h"
#include "Common/Network/Http/Protocol/PuzzleFinishGameRequest.h"
#include "Common/Network/Http/Protocol/PuzzleFinishGameResponse.h"
#include "Scenes/Game/State/GameManagerStateFinishRequest.h"

namespace Zavel::Scenes::Game {

// The stage-map play's finish: the mode policy builds the request from the play; the answer,
// the play's details record and the stage as it was before the play open the result scene.
class GameManagerStateFinishRequestStagemap : public GameManagerStateFinishRequest {
public:
    using CreateFinishRequest =
        std::function<Zavel::Common::Network::Http::Protocol::PuzzleFinishGameRequest()>;
    using CreateDetails =
        std::function<Zavel::Common::Network::Http::Protocol::ProfileHighScoreInfoResponse(
            const Zavel::Common::Network::Http::Protocol::PuzzleFinishGameResponse&)>;
    using StageData = Zavel::Common::Network::Http::Protocol::Data::StageData;

    GameManagerStateFinishRequestStagemap(GameManager& manager, CreateFinishRequest createFinish,
                                          CreateDetails createDetails, StageData stageDataBefore)
        : GameManagerStateFinishRequest(manager),
          createFinishRequest(std::move(createFinish)),
          createDetails(std::move(createDetails)),
          stageData(std::move(stageDataBefore)) {}

protected:
    void createRequest(GameManager& gameManager) override;

private:
    CreateFinishRequest createFinishRequest;
    CreateDetails createDetails;
    StageData stageData;
};

}  // namespace Zavel::Scenes::Game
