#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Json/OrderedMap.h"
#include "Common/Network/Http/Protocol/Data/PropFuncType.h"
#include "Common/Network/Http/Protocol/Data/PropFuncUnlcokState.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct PropUserData {
    std::int32_t propQty = 0;
    std::int32_t propQtyLimit = 0;
    std::optional<Json::OrderedMap<PropFuncType, PropFuncUnlcokState>> funcStatus;

    template <class Self = PropUserData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("propQty", &Self::propQty),
                          Json::Field("propQtyLimit", &Self::propQtyLimit),
                          Json::Field("funcStatus", &Self::funcStatus)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
