#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/InformationData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct InformationListResponse {
    std::optional<std::vector<Data::InformationData>> informationList;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("informationList", &InformationListResponse::informationList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
