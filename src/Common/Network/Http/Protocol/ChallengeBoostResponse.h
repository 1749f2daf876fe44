#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/StageData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct ChallengeBoostResponse {
    std::optional<std::vector<Data::StageData::StageChallengeData>> challengeList;

    template <class Self = ChallengeBoostResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("challengeList", &Self::challengeList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
