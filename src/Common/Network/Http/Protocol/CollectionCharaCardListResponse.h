#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCollectionData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct CollectionCharaCardListResponse {
    std::optional<std::vector<Data::CharaCollectionData>> charaCollectionList;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaCollectionList",
                                      &CollectionCharaCardListResponse::charaCollectionList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
