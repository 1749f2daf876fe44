#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/UserDeckData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct DeckEditDeckChangeNameResponseData {
    std::optional<Data::UserDeckData> updated;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("updated", &DeckEditDeckChangeNameResponseData::updated)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
