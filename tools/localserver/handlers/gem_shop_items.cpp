/*
 * Finds gem products in the menu fixture. The returned pointers refer into the fixtures, so they
 * must not outlive them; a repeated product id yields its first record.
 */
#include "tools/localserver/handlers/gem_shop_items.h"

#include "tools/localserver/json_fields.h"

namespace localserver {

const Json::JsonArray* GemShopItems(const Fixtures& fixtures) {
    const Json::JsonObject* shop = ObjectAt(fixtures.menu, "gemShop");
    return shop ? ArrayAt(*shop, "items") : nullptr;
}

const Json::JsonObject* GemShopItem(const Fixtures& fixtures, std::string_view productId) {
    const Json::JsonArray* items = GemShopItems(fixtures);
    if (items == nullptr) {
        return nullptr;
    }
    for (const Json::JsonValue& value : *items) {
        const Json::JsonObject* item = value.As<Json::JsonObject>();
        // A record without a productId matches nothing, not even an empty id.
        if (item && TextAt(*item, "productId") == productId) {
            return item;
        }
    }
    return nullptr;
}

}  // namespace localserver
