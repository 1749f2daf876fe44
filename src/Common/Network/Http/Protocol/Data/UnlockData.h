/*
 * Pairs an unlock flag with a message and binds both to their JSON keys.
 */
#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// Whether one footer feature is unlocked.
struct UnlockData {
    // Starts as locked, so a record that was not filled in does not open the feature.
    bool isUnlocked = false;
    std::string unlockedMsg;

    template <class Self = UnlockData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("isUnlocked", &Self::isUnlocked),
                          Json::Field("unlockedMsg", &Self::unlockedMsg)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
