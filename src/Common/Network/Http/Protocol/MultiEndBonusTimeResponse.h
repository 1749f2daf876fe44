/*
 * Holds the result after a multi bonus time ends: scores, counters and two lists of chest items.
 * MultiChestItem has its own Fields, so an item's keys are described apart from those of the
 * response that holds it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol {

struct MultiEndBonusTimeResponse {
    // One type serves both lists, so a member added here belongs to the entries of chestItemList
    // and commonChestItemList alike.
    struct MultiChestItem {
        std::string chestId;
        std::int32_t rarity = 0;
        std::string itemType;
        std::string itemId;
        std::int32_t qty = 0;

        template <class Self = MultiChestItem>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("chestId", &Self::chestId),
                              Json::Field("rarity", &Self::rarity),
                              Json::Field("itemType", &Self::itemType),
                              Json::Field("itemId", &Self::itemId), Json::Field("qty", &Self::qty)};
        }
    };

    // The two scores are 64-bit, while coin and point keep the 32-bit width they have in
    // MultiEndBonusTimeRequest.
    std::int64_t totalScore = 0;
    std::int64_t score = 0;
    std::int32_t bigFuboBurst = 0;
    std::int32_t bigFuboHit = 0;
    std::int32_t supportCount = 0;
    std::int32_t coin = 0;
    std::int32_t point = 0;
    // Check each list on its own; one can be unset while the other has entries.
    std::optional<std::vector<MultiChestItem>> chestItemList;
    std::optional<std::vector<MultiChestItem>> commonChestItemList;

    template <class Self = MultiEndBonusTimeResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("totalScore", &Self::totalScore),
                          Json::Field("score", &Self::score),
                          Json::Field("bigFuboBurst", &Self::bigFuboBurst),
                          Json::Field("bigFuboHit", &Self::bigFuboHit),
                          Json::Field("supportCount", &Self::supportCount),
                          Json::Field("coin", &Self::coin),
                          Json::Field("point", &Self::point),
                          Json::Field("chestItemList", &Self::chestItemList),
                          Json::Field("commonChestItemList", &Self::commonChestItemList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
