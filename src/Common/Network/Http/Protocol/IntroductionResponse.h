#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/IntroductionData.h"

namespace Zavel::Common::Network::Http::Protocol {

// The answer of introduction/data.
struct IntroductionResponse {
    std::optional<IntroductionData> introductionData;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("introductionData", &IntroductionResponse::introductionData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
