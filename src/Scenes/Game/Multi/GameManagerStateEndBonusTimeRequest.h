#pragma once

#include <memory>

#include "Scenes/Game/GameManagerState.h"

namespace Zavel::Scenes::Game {

class GameManagerMulti;

// The room play's last requests: the end-of-bonus payment, then the area map's answer and the
// way home. A failed request shows the network dialog, whose OK goes to the title.
class GameManagerStateEndBonusTimeRequest : public GameManagerState {
public:
    enum class EState {
        MultiEndBonusTimeRequest,
        MultiEndBonusTimeRequestWait,
        AreaMapRequest,
        AreaMapRequestWait,
        None,
    };

    explicit GameManagerStateEndBonusTimeRequest(GameManagerMulti& manager);
    void StartState() override;
    void UpdateState(float dt) override;

private:
    void toTitle();

    GameManagerMulti& managerMulti;
    EState state = EState::None;
    // The answers may come after the play is gone.
    std::shared_ptr<GameManagerStateEndBonusTimeRequest*> alive =
        std::make_shared<GameManagerStateEndBonusTimeRequest*>(this);
};

}  // namespace Zavel::Scenes::Game
