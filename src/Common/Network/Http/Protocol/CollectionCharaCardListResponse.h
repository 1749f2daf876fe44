#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCollectionData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct CollectionCharaCardListResponse {
    std::optional<std::vector<Data::CharaCollectionData>> charaCollectionList;

    template <class Self = CollectionCharaCardListResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaCollectionList", &Self::charaCollectionList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
