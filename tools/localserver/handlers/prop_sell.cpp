// "prop/sell": owned props, each sent once, no favourite and equipped on no card, sold at the
// masters' prices; refused when the coins would pass the wallet's maximum (reaching it is
// allowed). The client's total is not read.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/handlers/prop_records.h"
#include "tools/localserver/handlers/prop_seqs.h"
#include "tools/localserver/handlers/saturating.h"

namespace localserver {
namespace {

void Sell(Call& call) {
    const std::optional<std::vector<std::int64_t>> seqs = PropSeqsAt(call.body, "propSeqs");
    if (!seqs || seqs->empty()) {
        call.Fail("badRequest");
        return;
    }
    if (HasRepeats(*seqs)) {
        call.Fail("propTwice");
        return;
    }
    CardStore store = ReadCardStore(*call.player, call.fixtures);
    std::int64_t total = 0;
    for (const std::int64_t seq : *seqs) {
        const Json::JsonObject* master = OwnedPropMaster(call.fixtures, store, seq);
        if (master == nullptr) {
            call.Fail("propNotOwned");
            return;
        }
        if (!PropConsumable(store, seq)) {
            call.Fail("propNotConsumable");
            return;
        }
        total = SaturatingAdd(total, PropTermsOf(*master).sellPrice);
    }
    Player& player = *call.player;
    if (SaturatingAdd(player.freeFuboCoin + player.paidFuboCoin, total) > player.maxFuboCoin) {
        call.Fail("propSellCoinMax");
        return;
    }
    Json::JsonArray sold;
    for (const std::int64_t seq : *seqs) {
        store.props.erase(seq);
        sold.push_back(Integer(seq));
    }
    player.Credit("coin", total);
    WriteCardStore(player, store);
    Put(call.response, "soldPropSeqs", Json::JsonValue(std::move(sold)));
    call.note = "sold for " + std::to_string(total) + " coins";
}

const RegisterHandler propSellHandler("prop/sell", Session::Needed, &Sell);

}  // namespace
}  // namespace localserver
