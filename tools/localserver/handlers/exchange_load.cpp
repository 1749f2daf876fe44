// "exchange/load": the player's exchange currencies and the four stores as they stand on the
// server's clock (exchange_stores.h).
#include "tools/localserver/exchange_stores.h"
#include "tools/localserver/handler_registry.h"

namespace localserver {
namespace {

void ExchangeLoad(Call& call) {
    call.response = ExchangeLoadAnswer(*call.player, call.fixtures, call.now);
}

const RegisterHandler exchangeLoadHandler("exchange/load", Session::Needed, &ExchangeLoad);

}  // namespace
}  // namespace localserver
