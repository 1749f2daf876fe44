#pragma once

#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol {

// Whether a new player name was taken.
struct NickNameChangeData {
    bool success = false;
    bool containsNgWord = false;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("success", &NickNameChangeData::success),
                          Json::Field("containsNgWord", &NickNameChangeData::containsNgWord)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
