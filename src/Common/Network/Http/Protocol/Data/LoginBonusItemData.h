#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct LoginBonusItemData {
    std::int32_t loginsFrom = 0;
    std::int32_t loginsTo = 0;
    std::optional<ItemData> itemData;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("loginsFrom", &LoginBonusItemData::loginsFrom),
                          Json::Field("loginsTo", &LoginBonusItemData::loginsTo),
                          Json::Field("itemData", &LoginBonusItemData::itemData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
