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

    template <class Self = CollectionStoreDisplayedCollectionIdsResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("chapterIdList", &Self::chapterIdList),
                          Json::Field("charaCollectionIdList", &Self::charaCollectionIdList),
                          Json::Field("lastDisplayedDate", &Self::lastDisplayedDate)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
