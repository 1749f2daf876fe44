// "exchange/cycle/goods/exchange" and "exchange/limited/goods/exchange": of the good the client
// sends only the store and the goods id are read; the price, the count, the window and the
// player's holdings are the server's. A refusal changes nothing and is answered in `errorInfo`
// (the client's error dialog and reload), with the code and text of server_errors.json.
#include <string>

#include "tools/localserver/exchange_stores.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

void Refuse(Call& call, std::string_view name) {
    const ServerError error = call.fixtures.Error(name);
    Json::JsonObject info;
    Put(info, "errorCode", Text(error.code));
    Put(info, "errorMsgText", Text(error.message));
    Put(call.response, "currency",
        Object(ExchangeCurrencyRecord(*call.player, call.fixtures, call.now)));
    Put(call.response, "goods", Null());
    Put(call.response, "errorInfo", Object(std::move(info)));
}

void ExchangeGoods(Call& call, bool cycle) {
    const std::string storeType = TextAt(call.body, "storeType").value_or("");
    const Json::JsonObject* goods = ObjectAt(call.body, "goods");
    const Json::JsonObject* detail = goods ? ObjectAt(*goods, "goodsDetail") : nullptr;
    const std::optional<std::string> goodsId = detail ? TextAt(*detail, "goodsId") : std::nullopt;
    const bool cycleType = storeType == "fubo_currency_store" || storeType == "medal_store";
    const bool limitedType = storeType == "limited_store" || storeType == "event_store";
    if (!goodsId || (cycle ? !cycleType : !limitedType)) {
        call.Fail("badRequest");
        return;
    }
    const ExchangeStore store = CurrentExchangeStore(call.fixtures, storeType, call.now);
    // The store the client saw: its cycle or period must still be the one that runs.
    const std::string sentStoreId = cycle ? std::to_string(IntegerAt(*goods, "cycleId").value_or(0))
                                          : TextAt(*goods, "limitedId").value_or("");
    const Json::JsonObject* good =
        store.fixture && sentStoreId == store.storeId ? FindExchangeGood(store, *goodsId) : nullptr;
    if (good == nullptr) {
        Refuse(call, "exchangeClosed");
        return;
    }
    Player& player = *call.player;
    if (const std::optional<std::string> refusal =
            ExchangeRefusal(player, call.fixtures, store, *good, call.now)) {
        Refuse(call, *refusal);
        return;
    }
    Exchange(player, call.fixtures, store, *good, call.now);
    call.withBadges = true;
    Put(call.response, "currency", Object(ExchangeCurrencyRecord(player, call.fixtures, call.now)));
    Put(call.response, "goods", Object(ExchangeGoodsRecord(player, store, *good, call.now)));
    Put(call.response, "errorInfo", Null());
}

const RegisterHandler cycleGoods("exchange/cycle/goods/exchange", Session::Needed,
                                 [](Call& call) { ExchangeGoods(call, true); });
const RegisterHandler limitedGoods("exchange/limited/goods/exchange", Session::Needed,
                                   [](Call& call) { ExchangeGoods(call, false); });

}  // namespace
}  // namespace localserver
