#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct CharaCardLevelUnlockInfo {
    std::int32_t currentLimitLevel = 0;
    std::int32_t unlockPriceCoinQty = 0;
    std::int32_t nextLimitLevel = 0;
    bool isUnlockable = false;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("currentLimitLevel", &CharaCardLevelUnlockInfo::currentLimitLevel),
            Json::Field("unlockPriceCoinQty", &CharaCardLevelUnlockInfo::unlockPriceCoinQty),
            Json::Field("nextLimitLevel", &CharaCardLevelUnlockInfo::nextLimitLevel),
            Json::Field("isUnlockable", &CharaCardLevelUnlockInfo::isUnlockable)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
