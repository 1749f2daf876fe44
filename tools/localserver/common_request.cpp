/*
 * Copies the known keys out of the parsed object with typed lookups, so a missing key gives a
 * default rather than an error.
 */
#include "tools/localserver/common_request.h"

#include "tools/localserver/json_fields.h"

namespace localserver {

CommonRequest CommonRequest::From(const Json::JsonObject& object) {
    CommonRequest common;
    common.userNo = IntegerAt(object, "userNo").value_or(0);
    common.customerId = TextAt(object, "customerId").value_or("");
    common.deviceId = TextAt(object, "deviceId").value_or("");
    common.osType = TextAt(object, "osType").value_or("");
    common.appVer = TextAt(object, "appVer").value_or("");
    common.assetVer = IntegerAt(object, "assetVer").value_or(0);
    // The one field without a fallback: an absent token stays distinct from an empty one.
    common.token = TextAt(object, "token");
    common.retryKey = IntegerAt(object, "retryKey").value_or(0);
    common.noticeDt = IntegerAt(object, "noticeDt").value_or(0);
    return common;
}

}  // namespace localserver
