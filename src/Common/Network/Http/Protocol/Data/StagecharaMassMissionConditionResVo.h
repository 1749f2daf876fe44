/*
 * Carries one mission condition as a type, two text values and a 64-bit number;
 * StagecharaMassResVo keeps these in a map keyed by condition type.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/MissionConditionType.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct StagecharaMassMissionConditionResVo {
    MissionConditionType conditionType{};
    // Both mast values are text while value is a number, so comparing them needs a conversion
    // first.
    std::string mastValue;
    std::string mastEasyValue;
    std::int64_t value = 0;

    template <class Self = StagecharaMassMissionConditionResVo>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("conditionType", &Self::conditionType),
                          Json::Field("mastValue", &Self::mastValue),
                          Json::Field("mastEasyValue", &Self::mastEasyValue),
                          Json::Field("value", &Self::value)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
