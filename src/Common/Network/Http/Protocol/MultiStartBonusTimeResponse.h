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
        std::int32_t rarity = 0;
        std::int32_t qty = 0;

        static constexpr auto Fields() {
            return std::tuple{Json::Field("chestId", &MultiChest::chestId),
                              Json::Field("rarity", &MultiChest::rarity),
                              Json::Field("qty", &MultiChest::qty)};
        }
    };

    std::int32_t time = 0;
    std::optional<std::vector<MultiChest>> chestList;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("time", &MultiStartBonusTimeResponse::time),
                          Json::Field("chestList", &MultiStartBonusTimeResponse::chestList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
