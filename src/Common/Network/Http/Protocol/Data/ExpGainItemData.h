#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct ExpGainItemData {
    std::optional<ItemData> item;
    std::int32_t gainExp = 0;

    template <class Self = ExpGainItemData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("item", &Self::item), Json::Field("gainExp", &Self::gainExp)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
