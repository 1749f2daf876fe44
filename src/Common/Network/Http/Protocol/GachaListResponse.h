/*
 * Carries the gachas with a map of user items, both tied to JSON keys by Fields().
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Json/OrderedMap.h"
#include "Common/Network/Http/Protocol/Data/GachaData.h"
#include "Common/Network/Http/Protocol/Data/UserItem.h"

namespace Zavel::Common::Network::Http::Protocol {

struct GachaListResponse {
    std::optional<std::vector<Data::GachaData>> gachaList;
    // Keyed by string and optional apart from gachaList, so a present list does not prove that the
    // map is there.
    std::optional<Json::OrderedMap<std::string, Data::UserItem>> itemMap;

    template <class Self = GachaListResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("gachaList", &Self::gachaList),
                          Json::Field("itemMap", &Self::itemMap)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
