/*
 * Describes an item by kind, id and amount, with the texts and icon data to show it; the login
 * bonus, mission, present and level-up structs embed it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemType.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// The one way the server names a thing that the player gets, pays or owns.
struct ItemData {
    // An id alone does not tell its kind, so pass itemType and itemId on together.
    ItemType itemType = ItemType::none;
    std::string itemId;
    // Starts at 0, so code that builds an item must set it even for a single piece.
    std::int32_t qty = 0;
    std::string name;
    std::string description;
    std::int32_t orderNum = 0;
    std::string iconParam;

    template <class Self = ItemData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("itemType", &Self::itemType),
                          Json::Field("itemId", &Self::itemId),
                          Json::Field("qty", &Self::qty),
                          Json::Field("name", &Self::name),
                          Json::Field("description", &Self::description),
                          Json::Field("orderNum", &Self::orderNum),
                          Json::Field("iconParam", &Self::iconParam)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
