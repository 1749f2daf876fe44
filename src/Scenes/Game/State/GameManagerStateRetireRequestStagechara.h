#pragma once

#include <string>

#include "Scenes/Game/State/GameManagerStateRetireRequest.h"

namespace Zavel::Scenes::Game {

class GameParam;

// Retire and retry of a character-stage play: back to the card's character stage, which on a
// retry opens the play's set-up again.
class GameManagerStateRetireRequestStagechara : public GameManagerStateRetireRequest {
public:
    GameManagerStateRetireRequestStagechara(GameManager& manager, const GameParam& gameParam);

protected:
    void createStageRequest(GameManager& gameManager) override;

private:
    std::string charaCardId;
};

}  // namespace Zavel::Scenes::Game
