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

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("chestId", &ChestData::chestId), Json::Field("second", &ChestData::second),
            Json::Field("grade", &ChestData::grade), Json::Field("hp", &ChestData::hp)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
