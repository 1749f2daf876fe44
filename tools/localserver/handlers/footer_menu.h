#pragma once

#include "tools/localserver/call.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// The footer menu's data that the home and the stage maps carry: `footerMenu` of
// content/server/area_map.json (the footer features' locks), with the published banner notices
// (a `bannerOrderNum` above 0 and a `bannerImgId`) as its `informationList`, in banner order.
// The client shows that list as it comes, so the server is the one that picks and orders it.
Json::JsonValue FooterMenuRecord(const Call& call);

}  // namespace localserver
