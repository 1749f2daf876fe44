/*
 * Carries the deck user data as it stands after the default deck was changed.
 */
#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/DeckUserData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct DeckEditDeckChangeDefaultResponseData {
    // Can be unset, so test it before replacing any data held locally.
    std::optional<Data::DeckUserData> updated;

    template <class Self = DeckEditDeckChangeDefaultResponseData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("updated", &Self::updated)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
