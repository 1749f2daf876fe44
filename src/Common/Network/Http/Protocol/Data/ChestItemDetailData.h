#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct ChestItemDetailData {
    std::optional<ItemData> itemData;
    std::int32_t rate = 0;

    template <class Self = ChestItemDetailData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("itemData", &Self::itemData),
                          Json::Field("rate", &Self::rate)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
