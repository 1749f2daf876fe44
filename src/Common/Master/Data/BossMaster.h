#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Master::Data {

// The boss of a stage challenge.
struct BossMaster {
    std::string bossId;
    std::string name;
    std::int32_t hp = 0;
    std::int32_t appearSec = 0;
    std::int32_t reappearSec = 0;
    std::int32_t initSize = 0;
    std::int32_t maxSize = 0;
    std::int32_t bonusSize = 0;
    std::int32_t score = 0;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("bossId", &BossMaster::bossId),
                          Json::Field("name", &BossMaster::name),
                          Json::Field("hp", &BossMaster::hp),
                          Json::Field("appearSec", &BossMaster::appearSec),
                          Json::Field("reappearSec", &BossMaster::reappearSec),
                          Json::Field("initSize", &BossMaster::initSize),
                          Json::Field("maxSize", &BossMaster::maxSize),
                          Json::Field("bonusSize", &BossMaster::bonusSize),
                          Json::Field("score", &BossMaster::score)};
    }
};

}  // namespace Zavel::Common::Master::Data
