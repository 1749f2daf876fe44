// "prop/enhance": an owned prop, not a special material and below its highest rank, takes the
// experience of other owned props, which are used up. The materials are distinct, not the base,
// no favourite and equipped on no card. The experience (same kind or other kind, by each
// material's terms) is cut at the highest rank and the price is the materials' own, paid in
// coins; the totals the client sends are not read.
#include <algorithm>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/handlers/prop_records.h"
#include "tools/localserver/handlers/prop_seqs.h"
#include "tools/localserver/handlers/saturating.h"

namespace localserver {
namespace {

void Enhance(Call& call) {
    const std::optional<std::int64_t> baseSeq = IntegerAt(call.body, "basePropSeq");
    const std::optional<std::vector<std::int64_t>> materials =
        PropSeqsAt(call.body, "materialPropSeqs");
    if (!baseSeq || !materials || materials->empty()) {
        call.Fail("badRequest");
        return;
    }
    CardStore store = ReadCardStore(*call.player, call.fixtures);
    if (store.funcLocks["enhance"] != "unlocked") {
        call.Fail("propEnhanceLocked");
        return;
    }
    const Json::JsonObject* baseMaster = OwnedPropMaster(call.fixtures, store, *baseSeq);
    if (baseMaster == nullptr) {
        call.Fail("propNotOwned");
        return;
    }
    const PropTerms baseTerms = PropTermsOf(*baseMaster);
    if (baseTerms.isSpecialMaterial) {
        call.Fail("propSpecialMaterial");
        return;
    }
    OwnedProp& base = store.props.at(*baseSeq);
    const PropRank rank = PropRankOf(call.fixtures, *baseMaster, base.exp);
    const std::int64_t room = std::max<std::int64_t>(rank.capExp - base.exp, 0);
    if (room == 0) {
        call.Fail("propRankMax");
        return;
    }
    if (HasRepeats(*materials)) {
        call.Fail("propTwice");
        return;
    }
    std::int64_t gain = 0;
    std::int64_t price = 0;
    for (const std::int64_t seq : *materials) {
        const Json::JsonObject* master = OwnedPropMaster(call.fixtures, store, seq);
        if (master == nullptr) {
            call.Fail("propNotOwned");
            return;
        }
        if (seq == *baseSeq || !PropConsumable(store, seq)) {
            call.Fail("propNotConsumable");
            return;
        }
        // A material past the rank's end would be wasted: only the last may overshoot.
        if (gain >= room) {
            call.Fail("propRankMax");
            return;
        }
        const PropTerms terms = PropTermsOf(*master);
        gain = SaturatingAdd(
            gain, terms.propKind == baseTerms.propKind ? terms.gainExpSameKind : terms.gainExp);
        price = SaturatingAdd(price, terms.costCoinQty);
    }
    if (!call.player->PayCoins(price)) {
        call.Fail("coinShort");
        return;
    }
    base.exp += std::min(gain, room);
    Json::JsonArray consumed;
    for (const std::int64_t seq : *materials) {
        store.props.erase(seq);
        consumed.push_back(Integer(seq));
    }
    WriteCardStore(*call.player, store);
    std::optional<Json::JsonObject> updated = PropDetail(call.fixtures, *baseSeq, base);
    Put(call.response, "updated", Object(std::move(*updated)));
    Put(call.response, "consumePropSeqs", Json::JsonValue(std::move(consumed)));
    call.note =
        "gain " + std::to_string(std::min(gain, room)) + " for " + std::to_string(price) + " coins";
}

const RegisterHandler propEnhanceHandler("prop/enhance", Session::Needed, &Enhance);

}  // namespace
}  // namespace localserver
