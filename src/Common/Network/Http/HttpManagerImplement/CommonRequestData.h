#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::HttpManagerImplement {

// The part that travels with every request in "X-COMMON"; the keys go out in
// this order.
struct CommonRequestData {
    std::int32_t userNo = 0;
    std::string customerId;
    std::optional<std::string> deviceId;
    std::string osType = "android";
    std::string appVer;
    std::int32_t assetVer = 0;
    // Null until the server has sent a token.
    std::optional<std::string> token;
    std::int64_t retryKey = 0;
    std::int64_t noticeDt = 0;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("userNo", &CommonRequestData::userNo),
                          Json::Field("customerId", &CommonRequestData::customerId),
                          Json::Field("deviceId", &CommonRequestData::deviceId),
                          Json::Field("osType", &CommonRequestData::osType),
                          Json::Field("appVer", &CommonRequestData::appVer),
                          Json::Field("assetVer", &CommonRequestData::assetVer),
                          Json::Field("token", &CommonRequestData::token),
                          Json::Field("retryKey", &CommonRequestData::retryKey),
                          Json::Field("noticeDt", &CommonRequestData::noticeDt)};
    }
};

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
