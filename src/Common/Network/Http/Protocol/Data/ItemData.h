#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemType.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// The one way the server names a thing that the player gets, pays or owns.
struct ItemData {
    ItemType itemType = ItemType::none;
    std::string itemId;
    std::int32_t qty = 0;
    std::string name;
    std::string description;
    std::int32_t orderNum = 0;
    std::string iconParam;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("itemType", &ItemData::itemType),
                          Json::Field("itemId", &ItemData::itemId),
                          Json::Field("qty", &ItemData::qty),
                          Json::Field("name", &ItemData::name),
                          Json::Field("description", &ItemData::description),
                          Json::Field("orderNum", &ItemData::orderNum),
                          Json::Field("iconParam", &ItemData::iconParam)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
