#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct CollectionReceiveSceneCardRewardResponse {
    std::string partId;
    std::string chapterId;
    std::int32_t collectNum = 0;
    std::optional<Data::ItemData> gotRewardData;

    template <class Self = CollectionReceiveSceneCardRewardResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("partId", &Self::partId),
                          Json::Field("chapterId", &Self::chapterId),
                          Json::Field("collectNum", &Self::collectNum),
                          Json::Field("gotRewardData", &Self::gotRewardData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
