#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Scenes/Game/GameScriptableObject.h"

namespace Zavel::Scenes::Game {

// The multiplayer's bonus points by block size.
class GameBonusPointParam : public GameScriptableObject {
public:
    std::int32_t PointMax() const { return pointMax; }
    std::int32_t SizeMax() const { return sizeMax; }
    // Entry i is the points of a bonus block of size i.
    std::vector<Zavel::Common::Utility::CryptoInt> InitSizePoint() const {
        return InitParam(sizePoint);
    }

    std::int32_t pointMax = 999999999;
    std::int32_t sizeMax = 100;
    std::vector<std::int32_t> sizePoint;

    template <class Self = GameBonusPointParam>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple{Field("pointMax", &Self::pointMax), Field("sizeMax", &Self::sizeMax),
                          Field("sizePoint", &Self::sizePoint)};
    }
};

}  // namespace Zavel::Scenes::Game
