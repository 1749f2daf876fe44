/*
 * Carries the user data for the deck edit scene when it loads, as a single nested record.
 */
#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/DeckSceneUserData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct DeckEditSceneLoadResponseData {
    // Can be unset, so test it before building the scene from it.
    std::optional<Data::DeckSceneUserData> userData;

    template <class Self = DeckEditSceneLoadResponseData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("userData", &Self::userData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
