/*
 * Carries the introduction's data together with the result of a name change, each optional and
 * independent of the other.
 */
#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/IntroductionData.h"
#include "Common/Network/Http/Protocol/NickNameChangeData.h"

namespace Zavel::Common::Network::Http::Protocol {

// The answer of introduction/save.
struct IntroductionSaveResponse {
    std::optional<IntroductionData> introductionData;
    // Can be unset while introductionData is set, so check it by itself before reading it.
    std::optional<NickNameChangeData> changeNameResult;

    template <class Self = IntroductionSaveResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("introductionData", &Self::introductionData),
                          Json::Field("changeNameResult", &Self::changeNameResult)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
