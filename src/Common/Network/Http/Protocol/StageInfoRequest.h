#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct StageInfoRequest : IRequestData {
    StageInfoRequest() = default;
    StageInfoRequest(std::string stagemapId, std::string stageId)
        : stagemapId(std::move(stagemapId)), stageId(std::move(stageId)) {}

    std::string GetUrl() const override { return "stage/info"; }

    std::string stagemapId;
    std::string stageId;

    template <class Self = StageInfoRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("stagemapId", &Self::stagemapId),
                          Json::Field("stageId", &Self::stageId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
