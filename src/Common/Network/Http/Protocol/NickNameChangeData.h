/*
 * Holds two flags and ties them to their JSON keys.
 */
#pragma once

#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol {

// Whether a new player name was taken.
struct NickNameChangeData {
    bool success = false;
    // Independent of success: both start false, so a false success alone doesn't imply true here.
    bool containsNgWord = false;

    template <class Self = NickNameChangeData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("success", &Self::success),
                          Json::Field("containsNgWord", &Self::containsNgWord)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
