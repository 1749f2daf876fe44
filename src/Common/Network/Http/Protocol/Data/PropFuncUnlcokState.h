#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct PropFuncUnlcokState {
    bool isUnlocked = false;
    std::string unlockConditionText;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("isUnlocked", &PropFuncUnlcokState::isUnlocked),
            Json::Field("unlockConditionText", &PropFuncUnlcokState::unlockConditionText)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
