#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// A quantity of an item that a player owns.
struct UserItem {
    std::int32_t userNo = 0;
    std::string itemId;
    std::int32_t qty = 0;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("userNo", &UserItem::userNo),
                          Json::Field("itemId", &UserItem::itemId),
                          Json::Field("qty", &UserItem::qty)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
