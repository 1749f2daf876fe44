/*
 * Pairs a count with an optional list of presents and maps both to JSON keys.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/PresentData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct PresentBoxListResponse {
    // Kept separately from dataList, so it can be nonzero while the list is unset or shorter.
    std::int32_t presentCount = 0;
    std::optional<std::vector<Data::PresentData>> dataList;

    template <class Self = PresentBoxListResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("presentCount", &Self::presentCount),
                          Json::Field("dataList", &Self::dataList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
