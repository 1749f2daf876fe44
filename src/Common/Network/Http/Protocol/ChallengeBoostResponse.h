#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/StageData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct ChallengeBoostResponse {
    std::optional<std::vector<Data::StageData::StageChallengeData>> challengeList;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("challengeList", &ChallengeBoostResponse::challengeList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
