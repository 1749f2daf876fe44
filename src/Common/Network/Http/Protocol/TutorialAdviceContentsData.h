#pragma once

#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/TutorialContentsData.h"

namespace Zavel::Common::Network::Http::Protocol {

// The pages of an advice popup, in order.
struct TutorialAdviceContentsData {
    std::vector<TutorialContentsData> contentsDatas;

    template <class Self = TutorialAdviceContentsData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("contentsDatas", &Self::contentsDatas)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
