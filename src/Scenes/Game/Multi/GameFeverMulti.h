#pragma once

#include "Scenes/Game/GameFever.h"

namespace Zavel::Scenes::Game {

// A room play's fever: the room decides when it starts and ends and how full the gauge is, so
// local points add nothing and the timer only runs down to 0, where it waits for the room.
class GameFeverMulti : public GameFever {
public:
    bool IsFeverPointMax() const override { return false; }
    void Init(const GameParam* gameParam, const GameFeverParam& feverParam) override;
    bool UpdateFever(float dt) override;

protected:
    bool addFeverPoint(std::int32_t) override { return false; }
};

}  // namespace Zavel::Scenes::Game
