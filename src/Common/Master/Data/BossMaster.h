/*
 * Plain data record whose Fields() list ties each JSON key to a member, so that the generic JSON
 * code can handle it without knowing the type.
 */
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
    // The numbers start at 0, so a default-constructed record holds no indeterminate values.
    std::int32_t hp = 0;
    std::int32_t appearSec = 0;
    std::int32_t reappearSec = 0;
    std::int32_t initSize = 0;
    std::int32_t maxSize = 0;
    std::int32_t bonusSize = 0;
    std::int32_t score = 0;

    // Self defaults to the struct, so the JSON code can call T::Fields() without template
    // arguments.
    template <class Self = BossMaster>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("bossId", &Self::bossId),
                          Json::Field("name", &Self::name),
                          Json::Field("hp", &Self::hp),
                          Json::Field("appearSec", &Self::appearSec),
                          Json::Field("reappearSec", &Self::reappearSec),
                          Json::Field("initSize", &Self::initSize),
                          Json::Field("maxSize", &Self::maxSize),
                          Json::Field("bonusSize", &Self::bonusSize),
                          Json::Field("score", &Self::score)};
    }
};

}  // namespace Zavel::Common::Master::Data
