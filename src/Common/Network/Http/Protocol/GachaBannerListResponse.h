#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol {

struct GachaBannerListResponse {
    std::optional<std::vector<std::string>> bannerGachaIdList;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("bannerGachaIdList", &GachaBannerListResponse::bannerGachaIdList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
