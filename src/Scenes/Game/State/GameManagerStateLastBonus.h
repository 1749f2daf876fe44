#pragma once

#include "Scenes/Game/State/GameManagerStateTimed.h"

namespace Zavel::Scenes::Game {

class GameManagerSingle;

// The last bonus at a single play's end: once the board rests, every skill due is cashed in,
// one after another, each waiting for the board to rest again; then the continue offer. The
// play's clock stands still and there is no pause.
class GameManagerStateLastBonus : public GameManagerStateTimed {
public:
    static constexpr double waitSecondsLittle = 0.5;
    static constexpr double waitSecondsMiddle = 1.0;
    static constexpr double waitSecondsLong = 1.5;

    explicit GameManagerStateLastBonus(GameManagerSingle& manager);
    void StartState() override;

protected:
    engine::Task coState() override;

private:
    GameManagerSingle& managerSingle;
    int lastBonusSkillIndex = -1;
};

}  // namespace Zavel::Scenes::Game
