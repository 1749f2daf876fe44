// The prop box's own changes: favourite marks ("prop/changeFavorite": owned props, no special
// material) and the possession limit raised for gems ("prop/extendPropQty": the server's step
// and price, held at the highest limit, refused once it is reached).
#include <algorithm>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/handlers/prop_records.h"
#include "tools/localserver/handlers/prop_seqs.h"

namespace localserver {
namespace {

// A list that is absent or cannot be read counts as empty; the request is refused only when both
// come out empty.
void ChangeFavorite(Call& call) {
    const std::vector<std::int64_t> marked =
        PropSeqsAt(call.body, "favorite").value_or(std::vector<std::int64_t>{});
    const std::vector<std::int64_t> unmarked =
        PropSeqsAt(call.body, "normal").value_or(std::vector<std::int64_t>{});
    std::vector<std::int64_t> all = marked;
    all.insert(all.end(), unmarked.begin(), unmarked.end());
    if (all.empty()) {
        call.Fail("badRequest");
        return;
    }
    // Tested over both lists joined, so a prop sent as favourite and normal at once is refused: 4,
    // 7 with 7 gives 4, 7, 7.
    if (HasRepeats(all)) {
        call.Fail("propTwice");
        return;
    }
    CardStore store = ReadCardStore(*call.player, call.fixtures);
    // Every seq is checked before the first mark changes. A master is found only for a seq in
    // `store.props`, so `at` below cannot throw.
    for (const std::int64_t seq : all) {
        const Json::JsonObject* master = OwnedPropMaster(call.fixtures, store, seq);
        if (master == nullptr) {
            call.Fail("propNotOwned");
            return;
        }
        if (PropTermsOf(*master).isSpecialMaterial) {
            call.Fail("propSpecialMaterial");
            return;
        }
    }
    Json::JsonObject changed;
    for (const std::int64_t seq : all) {
        // A seq not among the marked ones came from `normal`, so its mark is cleared.
        const bool isFavorite = std::find(marked.begin(), marked.end(), seq) != marked.end();
        store.props.at(seq).isFavorite = isFavorite;
        Put(changed, std::to_string(seq), Flag(isFavorite));
    }
    WriteCardStore(*call.player, store);
    Put(call.response, "propFavorite", Object(std::move(changed)));
}

// Without an offer in the fixtures the step is 0, and the request is refused as if the limit were
// reached.
void ExtendPropQty(Call& call) {
    const Json::JsonObject* offer = ObjectAt(call.fixtures.cards, "propQtyExtend");
    const std::int64_t limitMax = offer != nullptr ? IntegerAt(*offer, "limitMax").value_or(0) : 0;
    // A negative price is raised to 0, so PayGems is never asked for less than nothing.
    const std::int64_t price = std::max<std::int64_t>(
        offer != nullptr ? IntegerAt(*offer, "costGemQty").value_or(0) : 0, 0);
    const std::int64_t step = offer != nullptr ? IntegerAt(*offer, "extendSize").value_or(0) : 0;
    CardStore store = ReadCardStore(*call.player, call.fixtures);
    // Stands before the payment, so no gems are asked for when the limit cannot rise.
    if (step <= 0 || store.propQtyLimit >= limitMax) {
        call.Fail("propQtyLimitMax");
        return;
    }
    if (!call.player->PayGems(price)) {
        call.Fail("gemShort");
        return;
    }
    // The last step may be cut short: limit 95 with step 10 and highest limit 100 gives 100, at
    // the full price.
    store.propQtyLimit = std::min(store.propQtyLimit + step, limitMax);
    WriteCardStore(*call.player, store);
    Put(call.response, "updated", Object(PropUserRecord(store)));
    call.note =
        "limit " + std::to_string(store.propQtyLimit) + " for " + std::to_string(price) + " gems";
}

const RegisterHandler changeFavorite("prop/changeFavorite", Session::Needed, &ChangeFavorite);
const RegisterHandler extendPropQty("prop/extendPropQty", Session::Needed, &ExtendPropQty);

}  // namespace
}  // namespace localserver
