/*
 * Carries the gacha ids of the banners, mapped to JSON by Fields().
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol {

struct GachaBannerListResponse {
    // Holds ids alone; the gacha records themselves are not in this answer.
    std::optional<std::vector<std::string>> bannerGachaIdList;

    template <class Self = GachaBannerListResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("bannerGachaIdList", &Self::bannerGachaIdList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
