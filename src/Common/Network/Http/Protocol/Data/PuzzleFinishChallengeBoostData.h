#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct PuzzleFinishChallengeBoostData {
    std::int32_t boostRate = 0;
    std::int32_t gemQty = 0;
    std::optional<std::vector<std::int64_t>> afterValueList;
    bool isPopup = false;

    template <class Self = PuzzleFinishChallengeBoostData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("boostRate", &Self::boostRate),
                          Json::Field("gemQty", &Self::gemQty),
                          Json::Field("afterValueList", &Self::afterValueList),
                          Json::Field("isPopup", &Self::isPopup)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
