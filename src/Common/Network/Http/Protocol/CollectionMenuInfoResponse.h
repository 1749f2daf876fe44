#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCollectionData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct CollectionMenuInfoResponse {
    std::optional<std::vector<Data::CharaCollectionData>> charaCollectionList;
    std::string currentCharaCardId;
    std::int32_t rewardNum = 0;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("charaCollectionList", &CollectionMenuInfoResponse::charaCollectionList),
            Json::Field("currentCharaCardId", &CollectionMenuInfoResponse::currentCharaCardId),
            Json::Field("rewardNum", &CollectionMenuInfoResponse::rewardNum)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
