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

    template <class Self = UserItem>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("userNo", &Self::userNo),
                          Json::Field("itemId", &Self::itemId), Json::Field("qty", &Self::qty)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
