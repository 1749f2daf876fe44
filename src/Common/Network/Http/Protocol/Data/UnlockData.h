#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// Whether one footer feature is unlocked.
struct UnlockData {
    bool isUnlocked = false;
    std::string unlockedMsg;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("isUnlocked", &UnlockData::isUnlocked),
                          Json::Field("unlockedMsg", &UnlockData::unlockedMsg)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
