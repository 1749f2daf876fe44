#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/PropUserData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct PropExtendQtyLimitResponse {
    std::optional<Data::PropUserData> updated;

    template <class Self = PropExtendQtyLimitResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("updated", &Self::updated)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
