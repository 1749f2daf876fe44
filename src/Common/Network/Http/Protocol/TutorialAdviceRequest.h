/*
 * Sends a single advice id to tutorial/advice, with Fields() supplying its JSON key.
 */
#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"
#include "Common/Network/Http/Protocol/Data/TutorialAdviceId.h"

namespace Zavel::Common::Network::Http::Protocol {

// Marks an advice as read and fetches its pages.
struct TutorialAdviceRequest : IRequestData {
    TutorialAdviceRequest() = default;
    // This constructor isn't explicit, so a bare TutorialAdviceId converts to a request where one
    // is expected.
    TutorialAdviceRequest(Data::TutorialAdviceId adviceId) : adviceId(adviceId) {}

    std::string GetUrl() const override { return "tutorial/advice"; }

    // A default-constructed request already names a real advice, tutorial_001, so set the id
    // before sending.
    Data::TutorialAdviceId adviceId = Data::TutorialAdviceId::tutorial_001;

    template <class Self = TutorialAdviceRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("adviceId", &Self::adviceId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
