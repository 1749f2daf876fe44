#pragma once

#include <memory>
#include <optional>

#include "Scenes/Game/GameManagerState.h"
#include "Scenes/Game/Multi/GameMultiPlay.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Game {

class GameManagerMulti;

// After the main play: once the board rests, the bonus-time request; its answer starts the
// bonus game. A failed request ends the play without one, which still pays its end request.
class GameManagerStateMultiResult : public GameManagerState {
public:
    enum class EState {
        Result,
        StartBonusTimeRequest,
        StartBonusTimeRequestWait,
        End,
        Exit,
    };

    explicit GameManagerStateMultiResult(GameManagerMulti& manager);
    void StartState() override;
    void UpdateState(float dt) override;
    EState Step() const { return state; }

private:
    engine::Task coResult();

    GameManagerMulti& managerMulti;
    EState state = EState::Result;
    std::optional<GameMultiPlay::BonusTimeResponse> responseData;
    // The answer may come after the play is gone.
    std::shared_ptr<GameManagerStateMultiResult*> alive =
        std::make_shared<GameManagerStateMultiResult*>(this);
};

}  // namespace Zavel::Scenes::Game
