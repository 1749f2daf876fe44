#pragma once

#include <functional>

#include "Common/Network/Http/Protocol/Data/StageData.h"
#include "Common/Network/Http/Protocol/PuzzleFinishGameRequest.h"
#include "Scenes/Game/State/GameManagerStateFinishRequest.h"

namespace Zavel::Scenes::Game {

// The stage-map play's finish: the mode policy builds the request from the play; the answer
// and the stage as it was before the play open the result scene.
class GameManagerStateFinishRequestStagemap : public GameManagerStateFinishRequest {
public:
    using CreateFinishRequest =
        std::function<Common::Network::Http::Protocol::PuzzleFinishGameRequest()>;
    using StageData = Common::Network::Http::Protocol::Data::StageData;

    GameManagerStateFinishRequestStagemap(GameManager& manager, CreateFinishRequest createFinish,
                                          StageData stageDataBefore)
        : GameManagerStateFinishRequest(manager),
          createFinishRequest(std::move(createFinish)),
          stageData(std::move(stageDataBefore)) {}

protected:
    void createRequest(GameManager& gameManager) override;

private:
    CreateFinishRequest createFinishRequest;
    StageData stageData;
};

}  // namespace Zavel::Scenes::Game
