#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct StageMapInfoRequest : IRequestData {
    StageMapInfoRequest() = default;
    StageMapInfoRequest(std::string stagemapId, std::string openPuzzleSetupStageId)
        : stagemapId(std::move(stagemapId)),
          openPuzzleSetupStageId(std::move(openPuzzleSetupStageId)) {}

    std::string GetUrl() const override { return "stageMap/info"; }

    std::string stagemapId;
    std::string openPuzzleSetupStageId;

    template <class Self = StageMapInfoRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("stagemapId", &Self::stagemapId),
                          Json::Field("openPuzzleSetupStageId", &Self::openPuzzleSetupStageId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
