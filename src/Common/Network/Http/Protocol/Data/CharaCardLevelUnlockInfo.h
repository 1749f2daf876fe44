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

    template <class Self = CharaCardLevelUnlockInfo>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("currentLimitLevel", &Self::currentLimitLevel),
                          Json::Field("unlockPriceCoinQty", &Self::unlockPriceCoinQty),
                          Json::Field("nextLimitLevel", &Self::nextLimitLevel),
                          Json::Field("isUnlockable", &Self::isUnlockable)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
