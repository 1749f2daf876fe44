/*
 * Groups the login bonus sheets with the count of continuous login days.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/LoginBonusData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct LoginBonusInfoData {
    // Starts as a present but empty list, so a new object can be looped over. The type still
    // allows null, so test it on an object that was filled from elsewhere.
    std::optional<std::vector<LoginBonusData>> loginBonusList = std::vector<LoginBonusData>{};
    std::int32_t continuousLoginDays = 0;

    template <class Self = LoginBonusInfoData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("loginBonusList", &Self::loginBonusList),
                          Json::Field("continuousLoginDays", &Self::continuousLoginDays)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
