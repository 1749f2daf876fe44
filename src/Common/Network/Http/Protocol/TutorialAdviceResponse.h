/*
 * Brings back the pages of an advice together with the items given for it. The advice is optional
 * and must be checked first, while rewards is a plain vector that is simply empty when there are
 * none.
 */
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "Common/Network/Http/Protocol/TutorialAdviceContentsData.h"

namespace Zavel::Common::Network::Http::Protocol {

// The answer of tutorial/advice.
struct TutorialAdviceResponse {
    std::optional<TutorialAdviceContentsData> advice;
    std::vector<Data::ItemData> rewards;

    template <class Self = TutorialAdviceResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("advice", &Self::advice),
                          Json::Field("rewards", &Self::rewards)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
