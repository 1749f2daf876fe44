#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCardUsePointUpData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct AreaMapFuboTapResponse {
    enum class ResultStatus { update_only = 0, time_over = 1, usepoint = 2, skit = 3 };
    friend constexpr auto EnumNames(ResultStatus) {
        return std::array{Json::EnumName{ResultStatus::update_only, "update_only"},
                          Json::EnumName{ResultStatus::time_over, "time_over"},
                          Json::EnumName{ResultStatus::usepoint, "usepoint"},
                          Json::EnumName{ResultStatus::skit, "skit"}};
    }

    ResultStatus status{};
    std::string charaCardId;
    std::string charaCardNameMsgId;
    std::optional<std::vector<Data::CharaCardUsePointUpData::RewardData>> rewardDatas;
    std::int32_t addUsePoint = 0;
    std::int64_t beforeUsePoint = 0;
    std::int64_t afterUsePoint = 0;

    template <class Self = AreaMapFuboTapResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("status", &Self::status),
                          Json::Field("charaCardId", &Self::charaCardId),
                          Json::Field("charaCardNameMsgId", &Self::charaCardNameMsgId),
                          Json::Field("rewardDatas", &Self::rewardDatas),
                          Json::Field("addUsePoint", &Self::addUsePoint),
                          Json::Field("beforeUsePoint", &Self::beforeUsePoint),
                          Json::Field("afterUsePoint", &Self::afterUsePoint)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
