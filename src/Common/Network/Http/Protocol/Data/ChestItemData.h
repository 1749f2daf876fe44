#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct ChestItemData {
    std::string chestId;
    std::int32_t grade = 0;
    std::optional<ItemData> itemData;
    bool isNew = false;

    template <class Self = ChestItemData>
    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("chestId", &Self::chestId), Json::Field("grade", &Self::grade),
            Json::Field("itemData", &Self::itemData), Json::Field("isNew", &Self::isNew)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
