#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/StageMapPuzzleSetupData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct StageInfoResponse {
    std::optional<Data::StageMapPuzzleSetupData> puzzleSetupData;

    template <class Self = StageInfoResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("puzzleSetupData", &Self::puzzleSetupData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
