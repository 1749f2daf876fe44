#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Utility/CryptoInt.h"
#include "Scenes/Game/GameScriptableObject.h"

namespace Zavel::Scenes::Game {

// Tuning of fever: points per chained block, the gauge of each fever (the last repeats), the
// chain and size bonuses in basis points, the tap rate and the fever's lengths in seconds.
class GameFeverParam : public GameScriptableObject {
public:
    std::vector<Zavel::Common::Utility::CryptoInt> InitFeverPointChains() const {
        return InitParam(feverPointChains);
    }
    std::vector<Zavel::Common::Utility::CryptoInt> InitFeverPointSizes() const {
        return InitParam(feverPointSizes);
    }

    // The field a loader must refuse, if any: no gauge sizes, a gauge that is full at once, an
    // empty bonus table.
    std::optional<std::string> FindTuningFault() const {
        if (feverPointMaxs.empty()) {
            return "feverPointMaxs is empty";
        }
        for (const std::int32_t max : feverPointMaxs) {
            if (max < 1) {
                return "feverPointMaxs holds a size below 1";
            }
        }
        if (feverPointChains.empty()) {
            return "feverPointChains is empty";
        }
        if (feverPointSizes.empty()) {
            return "feverPointSizes is empty";
        }
        return std::nullopt;
    }

    std::int32_t feverBasePoint = 10;
    std::vector<std::int32_t> feverPointMaxs;
    std::vector<std::int32_t> feverPointChains;
    std::vector<std::int32_t> feverPointSizes;
    std::int32_t feverPointDeleteRate = 10000;
    std::int32_t feverDefaultTime = 10;
    std::int32_t feverBonusTime = 5;

    template <class Self = GameFeverParam>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple{Field("feverBasePoint", &Self::feverBasePoint),
                          Field("feverPointMaxs", &Self::feverPointMaxs),
                          Field("feverPointChains", &Self::feverPointChains),
                          Field("feverPointSizes", &Self::feverPointSizes),
                          Field("feverPointDeleteRate", &Self::feverPointDeleteRate),
                          Field("feverDefaultTime", &Self::feverDefaultTime),
                          Field("feverBonusTime", &Self::feverBonusTime)};
    }
};

}  // namespace Zavel::Scenes::Game
