#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol {

// The answer of a take-over: the device id to store from now on.
struct SettingMigrationExeResponse {
    std::string deviceId;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("deviceId", &SettingMigrationExeResponse::deviceId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
