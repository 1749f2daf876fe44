// "gemshop/list": the gem products on sale, from the "gemShop" fixture of menu.json.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/gem_shop_items.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

void GemShopList(Call& call) {
    const Json::JsonArray* items = GemShopItems(call.fixtures);
    Put(call.response, "gemShopItemDataList",
        items ? Json::JsonValue(*items) : Json::JsonValue(Json::JsonArray{}));
    Put(call.response, "purchaseAmount", Integer(0));
}

const RegisterHandler registered("gemshop/list", Session::Needed, &GemShopList);

}  // namespace
}  // namespace localserver
