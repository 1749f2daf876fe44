#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// An item together with the quantity that one operation gave.
struct GotItemData : ItemData {
    std::int32_t gotQty = 0;

    template <class Self = GotItemData>
    static constexpr auto Fields() {
        return std::tuple_cat(std::tuple{Json::Field("gotQty", &Self::gotQty)}, ItemData::Fields());
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
