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

    template <class Self = CommonRequestData>
    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("userNo", &Self::userNo),     Json::Field("customerId", &Self::customerId),
            Json::Field("deviceId", &Self::deviceId), Json::Field("osType", &Self::osType),
            Json::Field("appVer", &Self::appVer),     Json::Field("assetVer", &Self::assetVer),
            Json::Field("token", &Self::token),       Json::Field("retryKey", &Self::retryKey),
            Json::Field("noticeDt", &Self::noticeDt)};
    }
};

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
