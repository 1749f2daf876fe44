// "prop/list": the prop view's data for one owned chara card: the holdings and the
// functions' states, every card's equipped seqs, the card's slots, every owned prop, the rank
// table, the extension offer and the skill values per rank.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/card_masters.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/handlers/prop_records.h"

namespace localserver {
namespace {

// `none` sets the shape sent when the fixture has no such key: an empty array for the growth
// table, an empty object for the other two, so the client gets the field either way.
Json::JsonValue FixtureOr(const Fixtures& fixtures, std::string_view key, Json::JsonValue none) {
    const Json::JsonValue* value = fixtures.cards.Find(key);
    return value != nullptr ? *value : none;
}

void PropList(Call& call) {
    const std::string id = TextAt(call.body, "charaCardId").value_or("");
    // The store is only read in this handler, so nothing is written back to the player.
    const CardStore store = ReadCardStore(*call.player, call.fixtures);
    const auto owned = store.charaCards.find(id);
    const Json::JsonObject* master = CharaCardMaster(call.fixtures, id);
    if (owned == store.charaCards.end() || master == nullptr) {
        call.Fail("charaCardNotOwned");
        return;
    }
    Json::JsonObject equipped;
    for (const auto& [cardId, card] : store.charaCards) {
        Json::JsonArray seqs;
        for (const std::int64_t seq : card.props) {
            // Empty slots and seqs of props not held are dropped and the rest close up: 5, -1, 9
            // becomes 5, 9. A position in this list is therefore no slot number; `propSlotSet`
            // keeps the slots in place.
            if (store.props.contains(seq)) {
                seqs.push_back(Integer(seq));
            }
        }
        // A card with no held prop gets no entry at all, rather than an empty list.
        if (!seqs.empty()) {
            Put(equipped, cardId, Json::JsonValue(std::move(seqs)));
        }
    }
    Json::JsonObject props;
    for (const auto& [seq, prop] : store.props) {
        // A prop without a master is left out here, yet `propQty` still counts it, so the two can
        // differ.
        if (std::optional<Json::JsonObject> detail = PropDetail(call.fixtures, seq, prop)) {
            Put(props, std::to_string(seq), Object(std::move(*detail)));
        }
    }
    // A master without a `card` object gives an empty character id, not a refusal.
    const Json::JsonObject* identity = ObjectAt(*master, "card");
    const std::string charaId =
        identity != nullptr ? TextAt(*identity, "charaId").value_or("") : "";
    Put(call.response, "propUserData", Object(PropUserRecord(store)));
    Put(call.response, "equippedPropSeqs", Object(std::move(equipped)));
    Put(call.response, "propSlotSet",
        Object(PropSlotSet(call.fixtures, store, charaId, id, owned->second)));
    Put(call.response, "props", Object(std::move(props)));
    Put(call.response, "propGrowthDatas",
        FixtureOr(call.fixtures, "propGrowth", Json::JsonValue(Json::JsonArray{})));
    Put(call.response, "qtyExtendData", FixtureOr(call.fixtures, "propQtyExtend", Object({})));
    Put(call.response, "skillParamDatas", FixtureOr(call.fixtures, "propSkillParams", Object({})));
}

const RegisterHandler propListHandler("prop/list", Session::Needed, &PropList);

}  // namespace
}  // namespace localserver
