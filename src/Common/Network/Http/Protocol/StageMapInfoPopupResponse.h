#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/StageMapInfoData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct StageMapInfoPopupResponse {
    std::optional<Data::StageMapInfoData> stagemapInfoPopupData;

    template <class Self = StageMapInfoPopupResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("stagemapInfoPopupData", &Self::stagemapInfoPopupData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
