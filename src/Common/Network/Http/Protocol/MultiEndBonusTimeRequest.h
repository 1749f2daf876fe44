/*
 * Reports the coins, points and chests of a multi bonus time, each under its own JSON key.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct MultiEndBonusTimeRequest : IRequestData {
    MultiEndBonusTimeRequest() = default;
    // coin comes before point and both are 32-bit integers, so swapped arguments would still
    // compile.
    MultiEndBonusTimeRequest(std::int32_t coin, std::int32_t point,
                             std::vector<std::string> chestList)
        : coin(coin), point(point), chestList(std::move(chestList)) {}

    std::string GetUrl() const override { return "multi/endBonusTime"; }

    std::int32_t coin = 0;
    std::int32_t point = 0;
    // Order and repeated entries are kept, since a vector removes no duplicates.
    std::vector<std::string> chestList;

    template <class Self = MultiEndBonusTimeRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("coin", &Self::coin), Json::Field("point", &Self::point),
                          Json::Field("chestList", &Self::chestList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
