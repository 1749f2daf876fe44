// "gemshop/list": the gem products on sale now (their window on the server clock), from the
// "gemShop" fixture of menu.json, each with the player's purchase count; and what the player
// spent on gems this month.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/gem_shop_items.h"
#include "tools/localserver/handlers/gem_shop_record.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

void GemShopList(Call& call) {
    const GemShopRecord record(*call.player);
    Json::JsonArray listed;
    if (const Json::JsonArray* items = GemShopItems(call.fixtures)) {
        for (const Json::JsonValue& value : *items) {
            const Json::JsonObject* item = value.As<Json::JsonObject>();
            if (item == nullptr || !GemShopOnSale(*item, call.now)) {
                continue;
            }
            Json::JsonObject entry = *item;
            Put(entry, "purchaseCnt",
                Integer(record.Bought(TextAt(*item, "productId").value_or(""))));
            listed.push_back(Object(std::move(entry)));
        }
    }
    Put(call.response, "gemShopItemDataList", Json::JsonValue(std::move(listed)));
    Put(call.response, "purchaseAmount", Integer(record.SpentInMonthOf(call.now)));
}

const RegisterHandler gemshopListHandler("gemshop/list", Session::Needed, &GemShopList);

}  // namespace
}  // namespace localserver
