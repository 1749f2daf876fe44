#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct ChestData {
    std::string chestId;
    std::int32_t second = 0;
    std::int32_t grade = 0;
    std::int32_t hp = 0;

    template <class Self = ChestData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("chestId", &Self::chestId),
                          Json::Field("second", &Self::second), Json::Field("grade", &Self::grade),
                          Json::Field("hp", &Self::hp)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
