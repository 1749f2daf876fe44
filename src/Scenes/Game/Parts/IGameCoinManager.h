#pragma once

#include <functional>

#include "engine/core/math.h"

namespace Zavel::Scenes::Game {

namespace Blocks {
class BlockObject;
}

// What the game manager asks of the play's flying coins.
class IGameCoinManager {
public:
    virtual ~IGameCoinManager() = default;
    // onArrive runs with the coins a flight brings to the counter.
    virtual void Init(std::function<void(int num)> onArrive) = 0;
    virtual void InitDestPos(engine::Vec3 pos) = 0;
    virtual void UpdateState(float dt) = 0;
    virtual void SetPause(bool pause) = 0;
    // A deleted block's coins set off (none in a bonus game's own count).
    virtual void AddCoin(const Blocks::BlockObject& block, bool isBonusGame) = 0;
    virtual int CoinNum() const = 0;
    virtual int VisibleCoinNum() const = 0;
    // Coins that reached the counter.
    virtual void AddVisibleCoin(int add) = 0;
};

}  // namespace Zavel::Scenes::Game
