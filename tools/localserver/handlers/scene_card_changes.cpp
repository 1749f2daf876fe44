// The deck edit's scene-card changes, each saved at once into the card store: the deck's two
// slots ("deckEdit/deck/changeSceneCard"), a card's favourite mark ("sceneCard/changeFavorite")
// and its rank raised with growth items ("deckEdit/sceneCard/useItemSkillExp"). A refusal
// changes nothing.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/card_details.h"
#include "tools/localserver/handlers/card_masters.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/handlers/deck_records.h"
#include "tools/localserver/handlers/growth_items.h"
#include "tools/localserver/handlers/saturating.h"

namespace localserver {
namespace {

const Json::JsonObject* UserPart(const Json::JsonObject& detail) {
    return ObjectAt(detail, "userData");
}

// Returns a copy, because the detail record it is cut from lives only inside this function. A card
// without a master gives an empty object.
Json::JsonObject SceneCardUserData(const Fixtures& fixtures, const std::string& id,
                                   const OwnedSceneCard& card) {
    const Json::JsonObject* master = SceneCardMaster(fixtures, id);
    if (master == nullptr) {
        return {};
    }
    const Json::JsonObject detail = SceneCardDetail(*master, id, &card);
    const Json::JsonObject* user = UserPart(detail);
    return user != nullptr ? *user : Json::JsonObject{};
}

// An open slot takes an owned card or none; a locked slot takes none.
void ChangeSceneCard(Call& call) {
    const std::optional<std::int64_t> deckNo = IntegerAt(call.body, "deckNo");
    const std::optional<std::string> id1 = TextAt(call.body, "sceneCardId1");
    const std::optional<std::string> id2 = TextAt(call.body, "sceneCardId2");
    // Both slot ids must be sent. An empty string is a valid value that clears the slot, while a
    // missing field is a bad request.
    if (!deckNo || *deckNo < 1 || *deckNo > kDeckCount || !id1 || !id2) {
        call.Fail("badRequest");
        return;
    }
    // Two empty ids are let through, since that only clears both slots.
    if (!id1->empty() && *id1 == *id2) {
        call.Fail("sceneCardTwice");
        return;
    }
    // Changes are made in this local store and reach the player through WriteCardStore, so each
    // early return before it leaves the player's cards as they were.
    CardStore store = ReadCardStore(*call.player, call.fixtures);
    // Deck numbers start at 1 and the array at 0, so deck 1 is `decks[0]`; the range check above
    // must come first.
    StoredDeck& deck = store.decks[static_cast<std::size_t>(*deckNo - 1)];
    const std::string* sent[] = {&*id1, &*id2};
    // Both slots are checked before either is assigned, so a bad second card does not leave the
    // first one changed.
    for (std::size_t i = 0; i < 2; ++i) {
        if (!sent[i]->empty() && !store.sceneCards.contains(*sent[i])) {
            call.Fail("sceneCardNotOwned");
            return;
        }
        // Only the state "locked" blocks a slot, and only for a card: an empty id passes, so a
        // deck with one locked slot can still be saved.
        if (store.sceneCardSlots[i] == "locked" && !sent[i]->empty()) {
            call.Fail("sceneCardSlotLocked");
            return;
        }
    }
    deck.sceneCardId1 = *id1;
    deck.sceneCardId2 = *id2;
    WriteCardStore(*call.player, store);
    Put(call.response, "updated", Object(UserDeckRecord(store, *deckNo)));
}

void ChangeFavorite(Call& call) {
    const std::string id = TextAt(call.body, "sceneCardId").value_or("");
    const Json::JsonValue* flag = call.body.Find("isFavorite");
    CardStore store = ReadCardStore(*call.player, call.fixtures);
    const auto owned = store.sceneCards.find(id);
    if (owned == store.sceneCards.end()) {
        call.Fail("sceneCardNotOwned");
        return;
    }
    // The mark must be a JSON boolean; a number or a string is refused. Ownership was tested
    // first, so a request wrong in both ways is answered with `sceneCardNotOwned`.
    if (flag == nullptr || flag->As<bool>() == nullptr) {
        call.Fail("badRequest");
        return;
    }
    owned->second.isFavorite = *flag->As<bool>();
    WriteCardStore(*call.player, store);
    Put(call.response, "isSuccess", Flag(true));
    Put(call.response, "afterData", Object(SceneCardUserData(call.fixtures, id, owned->second)));
}

// The experience a piece gives a card of that rarity; none for any other item.
std::optional<std::int64_t> RankItemGain(const Fixtures& fixtures, const std::string& itemId,
                                         std::int64_t rarity) {
    const Json::JsonObject* items = ObjectAt(fixtures.cards, "sceneCardRankExpItems");
    const Json::JsonObject* item = items != nullptr ? ObjectAt(*items, itemId) : nullptr;
    // An item without a `rarity` compares unequal to any number and is turned down like one of
    // another rarity.
    if (item == nullptr || IntegerAt(*item, "rarity") != rarity) {
        return std::nullopt;
    }
    // A negative `gainExp` counts as 0, so an item can never lower a card's experience.
    return std::max<std::int64_t>(IntegerAt(*item, "gainExp").value_or(0), 0);
}

// Items of the card's rarity, held in the quantities sent; the experience is the server's,
// cut at the highest rank, and the new rank brings its use-point limit.
void UseItemSkillExp(Call& call) {
    const std::string id = TextAt(call.body, "sceneCardId").value_or("");
    CardStore store = ReadCardStore(*call.player, call.fixtures);
    const auto owned = store.sceneCards.find(id);
    const Json::JsonObject* master = SceneCardMaster(call.fixtures, id);
    if (owned == store.sceneCards.end() || master == nullptr) {
        call.Fail("sceneCardNotOwned");
        return;
    }
    const Json::JsonObject* identity = ObjectAt(*master, "card");
    // A master without a readable rarity counts as rarity 0, and then only items marked 0 fit.
    const std::int64_t rarity =
        identity != nullptr ? IntegerAt(*identity, "rarity").value_or(0) : 0;
    // Filled by ReadUsedGrowthItems when it gives no result, and passed on as the call's failure
    // code.
    std::string refusal;
    const std::optional<UsedGrowthItems> used = ReadUsedGrowthItems(
        ObjectAt(call.body, "itemQty"), store,
        [&](const std::string& itemId) { return RankItemGain(call.fixtures, itemId, rarity); },
        refusal);
    if (!used) {
        call.Fail(refusal);
        return;
    }
    OwnedSceneCard& card = owned->second;
    const SceneCardRank before = ReadSceneCardRank(*master, card.rankExp);
    // Checked before any item is consumed, so a card already at its cap costs the player nothing.
    if (card.rankExp >= before.standing.capExp) {
        call.Fail("sceneCardRankMax");
        return;
    }
    // Must be built before the experience changes: `card` refers into the store, so a later
    // reading would show the new values.
    const Json::JsonObject beforeData = SceneCardUserData(call.fixtures, id, card);
    // At 90 experience with a gain of 50 and a cap of 120, the card ends at 120 and the other 20
    // are lost. The saturating sum keeps a huge gain from wrapping below zero, which the minimum
    // would then let through.
    card.rankExp = std::min(SaturatingAdd(card.rankExp, used->gainExp), before.standing.capExp);
    // The rank is read back from the new experience and not counted up, so the two agree even when
    // several ranks are gained at once.
    card.rank = ReadSceneCardRank(*master, card.rankExp).standing.level;
    // Items are taken from the same store before it is written, so the card's gain and its cost
    // are saved together.
    ConsumeGrowthItems(store, *used);
    WriteCardStore(*call.player, store);
    Put(call.response, "beforeData", Object(beforeData));
    Put(call.response, "afterData", Object(SceneCardUserData(call.fixtures, id, card)));
    Put(call.response, "growthMasts", Json::JsonValue(RankGrowthRecords(*master)));
}

const RegisterHandler changeSceneCard("deckEdit/deck/changeSceneCard", Session::Needed,
                                      &ChangeSceneCard);
const RegisterHandler changeFavorite("sceneCard/changeFavorite", Session::Needed, &ChangeFavorite);
const RegisterHandler useItemSkillExp("deckEdit/sceneCard/useItemSkillExp", Session::Needed,
                                      &UseItemSkillExp);

}  // namespace
}  // namespace localserver
