/*
 * Ties a reward item to a span of login counts.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct LoginBonusItemData {
    // The two ends are not checked against each other here, and a new object spans 0 to 0 until
    // both are set.
    std::int32_t loginsFrom = 0;
    std::int32_t loginsTo = 0;
    // Can be null, so test it before reading the item's qty or name.
    std::optional<ItemData> itemData;

    template <class Self = LoginBonusItemData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("loginsFrom", &Self::loginsFrom),
                          Json::Field("loginsTo", &Self::loginsTo),
                          Json::Field("itemData", &Self::itemData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
