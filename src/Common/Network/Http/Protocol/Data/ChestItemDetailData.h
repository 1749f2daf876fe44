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

    static constexpr auto Fields() {
        return std::tuple{Json::Field("itemData", &ChestItemDetailData::itemData),
                          Json::Field("rate", &ChestItemDetailData::rate)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
