#pragma once

#include <string_view>

#include "src/Common/Json/JsonValue.h"
#include "tools/localserver/fixtures.h"

namespace localserver {

// The gem products of the fixtures (GemShopItemData records); none when they hold none.
const Zavel::Common::Json::JsonArray* GemShopItems(const Fixtures& fixtures);
// The product of that id, or none.
const Zavel::Common::Json::JsonObject* GemShopItem(const Fixtures& fixtures,
                                                   std::string_view productId);

}  // namespace localserver
