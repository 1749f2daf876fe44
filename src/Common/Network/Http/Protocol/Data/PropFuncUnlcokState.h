#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct PropFuncUnlcokState {
    bool isUnlocked = false;
    std::string unlockConditionText;

    template <class Self = PropFuncUnlcokState>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("isUnlocked", &Self::isUnlocked),
                          Json::Field("unlockConditionText", &Self::unlockConditionText)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
