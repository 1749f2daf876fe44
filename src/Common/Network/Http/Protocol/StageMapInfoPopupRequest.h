#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct StageMapInfoPopupRequest : IRequestData {
    StageMapInfoPopupRequest() = default;
    StageMapInfoPopupRequest(std::string stagemapId) : stagemapId(std::move(stagemapId)) {}

    std::string GetUrl() const override { return "stageMap/infoPopup"; }

    std::string stagemapId;

    template <class Self = StageMapInfoPopupRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("stagemapId", &Self::stagemapId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
