#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Master::Data {

// The mid-boss of a stage challenge.
struct MidBossMaster {
    std::string midBossId;
    std::string name;
    std::string conditionData;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("midBossId", &MidBossMaster::midBossId),
                          Json::Field("name", &MidBossMaster::name),
                          Json::Field("conditionData", &MidBossMaster::conditionData)};
    }
};

}  // namespace Zavel::Common::Master::Data
