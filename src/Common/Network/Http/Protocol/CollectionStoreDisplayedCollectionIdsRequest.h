#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct CollectionStoreDisplayedCollectionIdsRequest : IRequestData {
    CollectionStoreDisplayedCollectionIdsRequest() = default;
    CollectionStoreDisplayedCollectionIdsRequest(std::vector<std::string> chapterIdList,
                                                 std::vector<std::string> charaCollectionIdList)
        : chapterIdList(std::move(chapterIdList)),
          charaCollectionIdList(std::move(charaCollectionIdList)) {}

    std::string GetUrl() const override { return "collection/storeDisplayedCollectionIds"; }

    std::vector<std::string> chapterIdList;
    std::vector<std::string> charaCollectionIdList;

    template <class Self = CollectionStoreDisplayedCollectionIdsRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("chapterIdList", &Self::chapterIdList),
                          Json::Field("charaCollectionIdList", &Self::charaCollectionIdList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
