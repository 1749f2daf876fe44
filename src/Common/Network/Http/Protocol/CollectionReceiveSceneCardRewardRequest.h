#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct CollectionReceiveSceneCardRewardRequest : IRequestData {
    CollectionReceiveSceneCardRewardRequest() = default;
    CollectionReceiveSceneCardRewardRequest(std::string partId, std::string chapterId,
                                            std::int32_t collectNum)
        : partId(std::move(partId)), chapterId(std::move(chapterId)), collectNum(collectNum) {}

    std::string GetUrl() const override { return "collection/receiveSceneCardCollectionReward"; }

    std::string partId;
    std::string chapterId;
    std::int32_t collectNum = 0;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("partId", &CollectionReceiveSceneCardRewardRequest::partId),
            Json::Field("chapterId", &CollectionReceiveSceneCardRewardRequest::chapterId),
            Json::Field("collectNum", &CollectionReceiveSceneCardRewardRequest::collectNum)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
