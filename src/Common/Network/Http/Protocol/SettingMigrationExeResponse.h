#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol {

// The answer of a take-over: the device id to store from now on.
struct SettingMigrationExeResponse {
    std::string deviceId;

    template <class Self = SettingMigrationExeResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("deviceId", &Self::deviceId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
