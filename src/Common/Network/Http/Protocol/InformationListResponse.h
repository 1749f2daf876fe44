/*
 * Wraps a list of InformationData records under a single JSON key.
 */
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/InformationData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct InformationListResponse {
    // The optional tells a list that is absent from one that has no entries.
    std::optional<std::vector<Data::InformationData>> informationList;

    template <class Self = InformationListResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("informationList", &Self::informationList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
