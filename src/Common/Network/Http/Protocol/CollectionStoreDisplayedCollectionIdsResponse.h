#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol {

struct CollectionStoreDisplayedCollectionIdsResponse {
    std::optional<std::vector<std::string>> chapterIdList;
    std::optional<std::vector<std::string>> charaCollectionIdList;
    std::optional<Utility::DateTime> lastDisplayedDate;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("chapterIdList",
                        &CollectionStoreDisplayedCollectionIdsResponse::chapterIdList),
            Json::Field("charaCollectionIdList",
                        &CollectionStoreDisplayedCollectionIdsResponse::charaCollectionIdList),
            Json::Field("lastDisplayedDate",
                        &CollectionStoreDisplayedCollectionIdsResponse::lastDisplayedDate)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
