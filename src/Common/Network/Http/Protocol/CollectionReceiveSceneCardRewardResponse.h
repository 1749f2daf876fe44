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

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("partId", &CollectionReceiveSceneCardRewardResponse::partId),
            Json::Field("chapterId", &CollectionReceiveSceneCardRewardResponse::chapterId),
            Json::Field("collectNum", &CollectionReceiveSceneCardRewardResponse::collectNum),
            Json::Field("gotRewardData", &CollectionReceiveSceneCardRewardResponse::gotRewardData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
