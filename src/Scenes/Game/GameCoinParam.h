#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Scenes/Game/GameScriptableObject.h"

namespace Zavel::Scenes::Game {

// Tuning of the play's coins: the reward by block size and the flight of the coin objects.
class GameCoinParam : public GameScriptableObject {
public:
    const std::vector<std::int32_t>& NormalCoinSizes() const { return normalCoinSizes; }
    const std::vector<std::int32_t>& BonusCoinSizes() const { return bonusCoinSizes; }
    std::int32_t CoinObjectMax() const { return coinObjectMax; }
    float PosRand() const { return posRand; }
    float MoveTime() const { return moveTime; }
    float AroundTime() const { return aroundTime; }
    float AroundTimeRand() const { return aroundTimeRand; }
    float AroundPow() const { return aroundPow; }
    float AroundPowRand() const { return aroundPowRand; }
    float EffectWaitTime() const { return effectWaitTime; }

    // Entry i is the reward of a block of size i.
    std::vector<Common::Utility::CryptoInt> InitNormalCoinSizes() const {
        return InitParam(normalCoinSizes);
    }
    std::vector<Common::Utility::CryptoInt> InitBonusCoinSizes() const {
        return InitParam(bonusCoinSizes);
    }

    std::vector<std::int32_t> normalCoinSizes;
    std::vector<std::int32_t> bonusCoinSizes;
    std::int32_t coinObjectMax = 0;
    float posRand = 0;
    float moveTime = 1;
    float aroundTime = 0;
    float aroundTimeRand = 0;
    float aroundPow = 0;
    float aroundPowRand = 0;
    float effectWaitTime = 0;

    static constexpr auto Fields() {
        using Common::Json::Field;
        return std::tuple{Field("normalCoinSizes", &GameCoinParam::normalCoinSizes),
                          Field("bonusCoinSizes", &GameCoinParam::bonusCoinSizes),
                          Field("coinObjectMax", &GameCoinParam::coinObjectMax),
                          Field("posRand", &GameCoinParam::posRand),
                          Field("moveTime", &GameCoinParam::moveTime),
                          Field("aroundTime", &GameCoinParam::aroundTime),
                          Field("aroundTimeRand", &GameCoinParam::aroundTimeRand),
                          Field("aroundPow", &GameCoinParam::aroundPow),
                          Field("aroundPowRand", &GameCoinParam::aroundPowRand),
                          Field("effectWaitTime", &GameCoinParam::effectWaitTime)};
    }
};

}  // namespace Zavel::Scenes::Game
