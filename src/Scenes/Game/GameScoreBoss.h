#pragma once

#include <cstdint>
#include <functional>

#include "Common/Utility/CryptoInt.h"
#include "Scenes/Game/GameScoreBase.h"

namespace Zavel::Scenes::Game {

namespace Blocks {
class BlockList;
}

// The boss play's damage points: a boss block's size times the rate. The points live with the
// caller; this counter's own score stays 0.
class GameScoreBoss : public GameScoreBase {
public:
    using Callback = std::function<void(const Blocks::BlockObject& block, std::int64_t points)>;

    void InitParam(const GameParam* gameParam) override;

    std::int64_t CalcBlockScore(int size) const;
    // None for a block that is not a boss, the last boss, or one already counted.
    std::int64_t CalcScoreBoss(const Blocks::BlockObject& block, const Callback& callback) const;
    std::int64_t CalcScoreBoss(const Blocks::BlockList& deleteList, const Callback& callback) const;
    // The boss size that earns the points; 0 with no rate.
    std::int32_t CalcNeedClearSize(std::int64_t value) const;

private:
    Zavel::Common::Utility::CryptoInt sizeScoreRate{0};
};

}  // namespace Zavel::Scenes::Game
