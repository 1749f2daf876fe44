/*
 * Carries the renamed deck as a whole UserDeckData record, cards included.
 */
#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/UserDeckData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct DeckEditDeckChangeNameResponseData {
    // Can be unset, so test it before reading the new name.
    std::optional<Data::UserDeckData> updated;

    template <class Self = DeckEditDeckChangeNameResponseData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("updated", &Self::updated)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
