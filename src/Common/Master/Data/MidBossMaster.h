/*
 * Plain data record made of strings alone, mapped to JSON through Fields().
 */
#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Master::Data {

// The mid-boss of a stage challenge.
struct MidBossMaster {
    std::string midBossId;
    std::string name;
    // Kept as raw text; nothing in this struct parses it.
    std::string conditionData;

    template <class Self = MidBossMaster>
    static constexpr auto Fields() {
        // The quoted keys are the JSON names, so renaming a member leaves the text unchanged.
        return std::tuple{Json::Field("midBossId", &Self::midBossId),
                          Json::Field("name", &Self::name),
                          Json::Field("conditionData", &Self::conditionData)};
    }
};

}  // namespace Zavel::Common::Master::Data
