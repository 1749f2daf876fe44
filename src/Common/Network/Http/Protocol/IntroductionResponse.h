/*
 * Wraps IntroductionData in an optional, so an answer without it can be told from one that holds
 * default values.
 */
#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/IntroductionData.h"

namespace Zavel::Common::Network::Http::Protocol {

// The answer of introduction/data.
struct IntroductionResponse {
    // Check for a value before dereferencing.
    std::optional<IntroductionData> introductionData;

    template <class Self = IntroductionResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("introductionData", &Self::introductionData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
