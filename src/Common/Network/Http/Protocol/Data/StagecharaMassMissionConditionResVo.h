#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/MissionConditionType.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct StagecharaMassMissionConditionResVo {
    MissionConditionType conditionType{};
    std::string mastValue;
    std::string mastEasyValue;
    std::int64_t value = 0;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("conditionType", &StagecharaMassMissionConditionResVo::conditionType),
            Json::Field("mastValue", &StagecharaMassMissionConditionResVo::mastValue),
            Json::Field("mastEasyValue", &StagecharaMassMissionConditionResVo::mastEasyValue),
            Json::Field("value", &StagecharaMassMissionConditionResVo::value)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
