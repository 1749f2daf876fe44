#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "src/Common/Json/JsonValue.h"

namespace localserver {

// The common request part of X-COMMON. Keys of another kind read as their empty value.
struct CommonRequest {
    std::int64_t userNo = 0;
    std::string customerId;
    std::string deviceId;
    std::string osType;
    std::string appVer;
    std::int64_t assetVer = 0;
    std::optional<std::string> token;  // none: JSON null or absent
    std::int64_t retryKey = 0;
    std::int64_t noticeDt = 0;

    static CommonRequest From(const Zavel::Common::Json::JsonObject& object);
};

}  // namespace localserver
