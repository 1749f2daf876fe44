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

    template <class Self = CollectionMenuInfoResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaCollectionList", &Self::charaCollectionList),
                          Json::Field("currentCharaCardId", &Self::currentCharaCardId),
                          Json::Field("rewardNum", &Self::rewardNum)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
