// "shop/list": what a trade shop offers the player now.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/trade_shop.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

void ShopList(Call& call) {
    const std::string shopType = TextAt(call.body, "shopType").value_or("");
    // The product list is fetched only to see that the shop exists; an absent `shopType` is looked
    // up as an empty name.
    if (TradeShopProducts(call.fixtures, shopType) == nullptr) {
        call.Fail("badRequest");
        return;
    }
    // The offer is worked out for this player, by the same call that answers "shop/buy" after a
    // trade.
    Put(call.response, "shopItemDataList",
        Json::JsonValue(TradeShopOffer(call.fixtures, *call.player, shopType)));
}

const RegisterHandler shopListHandler("shop/list", Session::Needed, &ShopList);

}  // namespace
}  // namespace localserver
