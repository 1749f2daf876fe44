#pragma once

#include <optional>

#include "Scenes/Game/GameStageInfo.h"
#include "Scenes/Game/State/GameManagerStateRetireRequest.h"

namespace Zavel::Scenes::Game {

class GameParam;

// Retire and retry of a stage-map play (and of the tutorial puzzle): back to the play's stage
// map, which on a retry opens the puzzle set-up of the same stage again.
class GameManagerStateRetireRequestStagemap : public GameManagerStateRetireRequest {
public:
    GameManagerStateRetireRequestStagemap(GameManager& manager, const GameParam& gameParam);

protected:
    void createStageRequest(GameManager& gameManager) override;

private:
    std::optional<GameStageInfo> gameStageInfo;
};

}  // namespace Zavel::Scenes::Game
