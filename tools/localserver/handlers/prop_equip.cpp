// "charaCard/changeProps": the props in a chara card's slots, one seq a slot (-1 for none).
// Each is owned, sent once, allowed to the card's character and no special material; a locked
// slot takes nothing new. A prop taken from another card leaves that card's slot.
#include <algorithm>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/card_details.h"
#include "tools/localserver/handlers/card_masters.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/handlers/prop_records.h"
#include "tools/localserver/handlers/prop_seqs.h"

namespace localserver {
namespace {

// The refusal's name, or none when the prop may go into the slot.
const char* RefusalFor(const Fixtures& fixtures, const CardStore& store, const OwnedCharaCard& card,
                       const std::string& charaId, std::size_t slot, std::int64_t seq) {
    // Comes before the lock test, so a locked slot may keep what it holds or be emptied, while
    // anything else is refused there.
    if (seq == card.props[slot] || seq == kNoProp) {
        return nullptr;
    }
    if (!PropSlotOpen(card, slot)) {
        return "propSlotLocked";
    }
    const Json::JsonObject* master = OwnedPropMaster(fixtures, store, seq);
    if (master == nullptr) {
        return "propNotOwned";
    }
    const PropTerms terms = PropTermsOf(*master);
    if (terms.isSpecialMaterial) {
        return "propSpecialMaterial";
    }
    // "none" is also what PropTermsOf fills in when the master names no character.
    if (terms.onlyCharaId != "none" && terms.onlyCharaId != charaId) {
        return "propOtherChara";
    }
    return nullptr;
}

// Works on its own copy of the store: each refusal returns before WriteCardStore, so the player
// keeps the old props.
void ChangeProps(Call& call) {
    const std::string id = TextAt(call.body, "charaCardId").value_or("");
    const std::optional<std::vector<std::int64_t>> seqs = PropSeqsAt(call.body, "propSeqs");
    CardStore store = ReadCardStore(*call.player, call.fixtures);
    const auto owned = store.charaCards.find(id);
    const Json::JsonObject* master = CharaCardMaster(call.fixtures, id);
    // An owned card without a master is refused too, since the checks and the answer below need
    // its master.
    if (owned == store.charaCards.end() || master == nullptr) {
        call.Fail("charaCardNotOwned");
        return;
    }
    OwnedCharaCard& card = owned->second;
    // The sizes must match before the slots are indexed by position and copied over the card's
    // array.
    if (!seqs || seqs->size() != card.props.size()) {
        call.Fail("badRequest");
        return;
    }
    // A function missing from the map gets an empty state here and so counts as locked; the copy
    // holding that new entry is dropped by the return.
    if (store.funcLocks["equip"] != "unlocked") {
        call.Fail("propEquipLocked");
        return;
    }
    // Empty slots are left out before the repeat test, as several may be empty at once: 5, -1, -1
    // passes, while 5, 5, -1 is refused.
    std::vector<std::int64_t> placed;
    std::copy_if(seqs->begin(), seqs->end(), std::back_inserter(placed),
                 [](std::int64_t seq) { return seq != kNoProp; });
    if (HasRepeats(placed)) {
        call.Fail("propTwice");
        return;
    }
    const Json::JsonObject* identity = ObjectAt(*master, "card");
    const std::string charaId =
        identity != nullptr ? TextAt(*identity, "charaId").value_or("") : "";
    for (std::size_t slot = 0; slot < seqs->size(); ++slot) {
        if (const char* refusal =
                RefusalFor(call.fixtures, store, card, charaId, slot, (*seqs)[slot])) {
            call.Fail(refusal);
            return;
        }
    }
    // Only other cards are cleared. This card's slots are all overwritten below, so swapping 5, 7
    // to 7, 5 in open slots needs no clearing. `placed` holds no kNoProp, so empty slots never
    // match.
    for (auto& [otherId, other] : store.charaCards) {
        for (std::int64_t& seq : other.props) {
            if (otherId != id && std::find(placed.begin(), placed.end(), seq) != placed.end()) {
                seq = kNoProp;
            }
        }
    }
    std::copy(seqs->begin(), seqs->end(), card.props.begin());
    WriteCardStore(*call.player, store);
    // Built after the moves, so the answer shows the card with its new props.
    Put(call.response, "updated",
        Object(CharaCardDetail({call.fixtures, store}, *master, id, &card, {})));
}

const RegisterHandler propEquipHandler("charaCard/changeProps", Session::Needed, &ChangeProps);

}  // namespace
}  // namespace localserver
