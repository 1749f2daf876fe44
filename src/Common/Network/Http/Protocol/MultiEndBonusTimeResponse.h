#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol {

struct MultiEndBonusTimeResponse {
    struct MultiChestItem {
        std::string chestId;
        std::int32_t rarity = 0;
        std::string itemType;
        std::string itemId;
        std::int32_t qty = 0;

        static constexpr auto Fields() {
            return std::tuple{Json::Field("chestId", &MultiChestItem::chestId),
                              Json::Field("rarity", &MultiChestItem::rarity),
                              Json::Field("itemType", &MultiChestItem::itemType),
                              Json::Field("itemId", &MultiChestItem::itemId),
                              Json::Field("qty", &MultiChestItem::qty)};
        }
    };

    std::int64_t totalScore = 0;
    std::int64_t score = 0;
    std::int32_t bigFuboBurst = 0;
    std::int32_t bigFuboHit = 0;
    std::int32_t supportCount = 0;
    std::int32_t coin = 0;
    std::int32_t point = 0;
    std::optional<std::vector<MultiChestItem>> chestItemList;
    std::optional<std::vector<MultiChestItem>> commonChestItemList;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("totalScore", &MultiEndBonusTimeResponse::totalScore),
            Json::Field("score", &MultiEndBonusTimeResponse::score),
            Json::Field("bigFuboBurst", &MultiEndBonusTimeResponse::bigFuboBurst),
            Json::Field("bigFuboHit", &MultiEndBonusTimeResponse::bigFuboHit),
            Json::Field("supportCount", &MultiEndBonusTimeResponse::supportCount),
            Json::Field("coin", &MultiEndBonusTimeResponse::coin),
            Json::Field("point", &MultiEndBonusTimeResponse::point),
            Json::Field("chestItemList", &MultiEndBonusTimeResponse::chestItemList),
            Json::Field("commonChestItemList", &MultiEndBonusTimeResponse::commonChestItemList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
