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

    template <class Self = CollectionReceiveSceneCardRewardRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("partId", &Self::partId),
                          Json::Field("chapterId", &Self::chapterId),
                          Json::Field("collectNum", &Self::collectNum)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
