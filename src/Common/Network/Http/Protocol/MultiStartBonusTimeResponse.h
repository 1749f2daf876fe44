/*
 * Carries a time value and an optional list of chests. The nested MultiChest describes its own
 * JSON keys, so the outer Fields need only name chestList.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol {

struct MultiStartBonusTimeResponse {
    struct MultiChest {
        std::string chestId;
        // The zero defaults keep both numbers defined in a chest built without values.
        std::int32_t rarity = 0;
        std::int32_t qty = 0;

        template <class Self = MultiChest>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("chestId", &Self::chestId),
                              Json::Field("rarity", &Self::rarity), Json::Field("qty", &Self::qty)};
        }
    };

    std::int32_t time = 0;
    // Unset is a different state from an empty list.
    std::optional<std::vector<MultiChest>> chestList;

    template <class Self = MultiStartBonusTimeResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("time", &Self::time),
                          Json::Field("chestList", &Self::chestList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
