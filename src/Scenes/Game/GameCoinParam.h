/*
 * Holds the coin tuning as plain numbers, which Fields ties to their JSON names. The getters
 * expose those numbers directly, while the two Init methods hand out the reward tables as vectors
 * of CryptoInt.
 */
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
    // Returns a reference into this object, so it must not be kept longer than the object lives.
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
    std::vector<Zavel::Common::Utility::CryptoInt> InitNormalCoinSizes() const {
        return InitParam(normalCoinSizes);
    }
    // The vector is returned by value, so the caller owns it and can change it without touching
    // the tuning.
    std::vector<Zavel::Common::Utility::CryptoInt> InitBonusCoinSizes() const {
        return InitParam(bonusCoinSizes);
    }

    // Indexed by block size, so slot 0 must be present even if unused: with {0, 0, 3} a block of
    // size 2 earns 3.
    std::vector<std::int32_t> normalCoinSizes;
    std::vector<std::int32_t> bonusCoinSizes;
    std::int32_t coinObjectMax = 0;
    float posRand = 0;
    // The only number here with a default other than 0; it equals the starting value of
    // GameCoinObject::MoveTime.
    float moveTime = 1;
    float aroundTime = 0;
    float aroundTimeRand = 0;
    float aroundPow = 0;
    float aroundPowRand = 0;
    float effectWaitTime = 0;

    template <class Self = GameCoinParam>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        // Code that walks this tuple sees only the members listed, so a new tuning value needs an
        // entry here besides its member.
        return std::tuple{Field("normalCoinSizes", &Self::normalCoinSizes),
                          Field("bonusCoinSizes", &Self::bonusCoinSizes),
                          Field("coinObjectMax", &Self::coinObjectMax),
                          Field("posRand", &Self::posRand),
                          Field("moveTime", &Self::moveTime),
                          Field("aroundTime", &Self::aroundTime),
                          Field("aroundTimeRand", &Self::aroundTimeRand),
                          Field("aroundPow", &Self::aroundPow),
                          Field("aroundPowRand", &Self::aroundPowRand),
                          Field("effectWaitTime", &Self::effectWaitTime)};
    }
};

}  // namespace Zavel::Scenes::Game
