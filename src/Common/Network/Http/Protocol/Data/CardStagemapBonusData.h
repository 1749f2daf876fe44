#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct CardStagemapBonusData {
    std::string stagemapId;
    std::int32_t bonusValue = 0;
    std::string stagemapNameMsgId;

    template <class Self = CardStagemapBonusData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("stagemapId", &Self::stagemapId),
                          Json::Field("bonusValue", &Self::bonusValue),
                          Json::Field("stagemapNameMsgId", &Self::stagemapNameMsgId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
