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

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("stagemapId", &CardStagemapBonusData::stagemapId),
            Json::Field("bonusValue", &CardStagemapBonusData::bonusValue),
            Json::Field("stagemapNameMsgId", &CardStagemapBonusData::stagemapNameMsgId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
