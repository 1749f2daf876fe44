/*
 * Puts drawn cards into a player's card store and builds the answer for each. AddCardToStore first
 * decides whether the card is new or a copy, then the gacha type selects GrantSceneCard or
 * GrantCharaCard, which turn a copy into a medal, a rank or a wildcard. The store is changed
 * before the details are built, because they are read from it. One GrantDrawnCard overload reads
 * and writes the player's store itself; the other works on a store its caller must save.
 * FoldGachaShelf brings cards and items from the player's gacha shelf into such a store.
 */
#include "tools/localserver/handlers/gacha_card_grant.h"

#include <algorithm>
#include <utility>

#include "tools/localserver/handlers/card_details.h"
#include "tools/localserver/handlers/card_grant.h"
#include "tools/localserver/handlers/card_masters.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/handlers/saturating.h"

namespace localserver {
namespace {

Json::JsonObject GotItem(const char* itemType, const std::string& itemId, const std::string& name,
                         const std::string& icon, std::int64_t qty) {
    Json::JsonObject item;
    Put(item, "itemType", Text(itemType));
    Put(item, "itemId", Text(itemId));
    Put(item, "qty", Integer(qty));
    Put(item, "name", Text(name));
    Put(item, "description", Text(""));
    Put(item, "orderNum", Integer(0));
    Put(item, "iconParam", Text(icon));
    Put(item, "gotQty", Integer(qty));
    return item;
}

// Writes a missing item as null, so the answer has the key either way.
Json::JsonValue ItemOrNull(std::optional<Json::JsonObject> item) {
    return item ? Object(std::move(*item)) : Null();
}

// The gacha's own data of a drawn card (`charaCards` or `sceneCards` of gacha.json).
const Json::JsonObject& LineupCard(const Fixtures& fixtures, const char* kind,
                                   const std::string& cardId) {
    // Static because a reference to it is returned. A card without lineup data reads as an object
    // without fields, so the callers' defaults apply.
    static const Json::JsonObject none;
    const Json::JsonObject* cards = ObjectAt(fixtures.gacha, kind);
    const Json::JsonObject* card = cards ? ObjectAt(*cards, cardId) : nullptr;
    return card ? *card : none;
}

void AddGrowthItem(CardStore& store, const std::string& itemId, std::int64_t qty) {
    // An item not held yet starts at 0 through operator[], so no separate insert is needed.
    std::int64_t& held = store.growthItems[itemId];
    held = SaturatingAdd(held, qty);
}

// A new card can bring its music and profile icon, if the lineup names them; a copy brings medals
// instead. The answer reports these as separate flags and items.
GrantedCard GrantCharaCard(CardStore& store, const Fixtures& fixtures, const std::string& cardId,
                           bool isNew) {
    const Json::JsonObject& card = LineupCard(fixtures, "charaCards", cardId);
    const std::string bgm = TextAt(card, "bgmId").value_or("");
    const std::string icon = TextAt(card, "profileIconId").value_or("");

    GrantedCard granted;
    std::optional<Json::JsonObject> medal, gotBgm, gotIcon;
    if (isNew) {
        if (!bgm.empty()) {
            gotBgm = GotItem("chara_card_bgm", bgm, bgm, bgm, 1);
        }
        if (!icon.empty()) {
            gotIcon = GotItem("profile_icon", icon, icon, icon, 1);
        }
    } else {
        // The fallback id must match the one in FoldGachaShelf, or the medals of one card would
        // end up in two stacks. A card "c1" without a medalId uses "medal_c1". A missing quantity
        // counts as 1 and a negative one as 0.
        const std::string medalId = TextAt(card, "medalId").value_or("medal_" + cardId);
        const std::int64_t qty = std::max<std::int64_t>(IntegerAt(card, "medalQty").value_or(1), 0);
        AddGrowthItem(store, medalId, qty);
        medal = GotItem("chara_exp", medalId, medalId, medalId, qty);
        granted.convertedTo = medalId;
    }

    Json::JsonObject& answer = granted.answer;
    Put(answer, "cardId", Text(cardId));
    Put(answer, "charaId", Text(TextAt(card, "charaId").value_or("")));
    Put(answer, "name", Text(TextAt(card, "name").value_or("")));
    Put(answer, "skillLevel", Integer(1));
    Put(answer, "isNew", Flag(isNew));
    // True for a copy as well, since it depends on the card having music, while isGotSpecialBgm is
    // true only if this draw brought it.
    Put(answer, "isSpecialBgmPlayable", Flag(!bgm.empty()));
    Put(answer, "isGotSpecialBgm", Flag(gotBgm.has_value()));
    Put(answer, "isChangedCharaMedal", Flag(medal.has_value()));
    Put(answer, "isGotProfileIcon", Flag(gotIcon.has_value()));
    Put(answer, "gotSpecialBgm", ItemOrNull(std::move(gotBgm)));
    Put(answer, "gotCharaMedal", ItemOrNull(std::move(medal)));
    Put(answer, "gotProfileIcon", ItemOrNull(std::move(gotIcon)));
    // The card's details as the player holds it now, for the result's detail popup.
    const Json::JsonObject* master = CharaCardMaster(fixtures, cardId);
    const auto owned = store.charaCards.find(cardId);
    // Without a master there is nothing to build details from, so the answer has null. The pointer
    // passed on refers into the store's own entry and is null if the card is not held.
    Put(answer, "detailData",
        master ? Json::JsonValue(CharaCardDetail(
                     {fixtures, store}, *master, cardId,
                     owned != store.charaCards.end() ? &owned->second : nullptr, {}))
               : Null());
    return granted;
}

// The rank experience a card has at the start of that rank of its master.
std::int64_t RankStartExp(const Json::JsonObject& master, std::int64_t rank) {
    const Json::JsonObject* row = RankRow(master, rank);
    const Json::JsonObject* growth = row ? ObjectAt(*row, "growthData") : nullptr;
    return growth ? IntegerAt(*growth, "startExp").value_or(0) : 0;
}

// Accepts a null master, unlike RankStartExp, whose callers must check first. A missing master or
// row gives 0.
std::int64_t RankUsePointLimit(const Json::JsonObject* master, std::int64_t rank) {
    const Json::JsonObject* row = master ? RankRow(*master, rank) : nullptr;
    return row ? IntegerAt(*row, "limitUsePoint").value_or(0) : 0;
}

// One step of a copy's rank-up: the gauge runs from the rank's start to full, which the draw
// performance shows as the rank-up with the use-point limits before and after.
Json::JsonValue Growth(const Json::JsonObject* master, std::int64_t from, std::int64_t to,
                       bool isRankMax) {
    // The percentages are fixed because a copy is worth exactly one rank. Going from rank 2 to 3
    // gives rank 2 with its start experience at 0, then rank 3 with its own start experience at
    // 100.
    auto entity = [master](std::int64_t rank, std::int64_t percentage) {
        Json::JsonObject e;
        Put(e, "rank", Integer(rank));
        Put(e, "exp", Integer(master ? RankStartExp(*master, rank) : 0));
        Put(e, "expPercentage", Integer(percentage));
        Put(e, "usePointLimit", Integer(RankUsePointLimit(master, rank)));
        return Object(std::move(e));
    };
    Json::JsonObject growth;
    Put(growth, "from", entity(from, 0));
    Put(growth, "to", entity(to, 100));
    Put(growth, "isRankMax", Flag(isRankMax));
    return Json::JsonValue(Json::JsonArray{Object(std::move(growth))});
}

// The master's own maximum comes first, then the gacha data's sceneRankMax, then 5.
std::int64_t SceneRankMax(const Fixtures& fixtures, const Json::JsonObject* master) {
    const std::int64_t fallback = IntegerAt(fixtures.gacha, "sceneRankMax").value_or(5);
    return master ? IntegerAt(*master, "maxRank").value_or(fallback) : fallback;
}

// Raises and does not lower, so it can be applied to a card that is already further on: rank 4
// raised to 2 stays 4. The experience is taken from the resulting rank, not the requested one, and
// so is at least that rank's start.
void RaiseRank(OwnedSceneCard& card, const Json::JsonObject* master, std::int64_t rank) {
    card.rank = std::max(card.rank, rank);
    card.rankExp = std::max(card.rankExp, master ? RankStartExp(*master, card.rank) : 0);
}

// A copy raises the stored card by one rank until the maximum, and after that turns into one
// wildcard. With a maximum of 5, a copy of a rank 4 card gives rank 5 with isRankMax set, and the
// next copy gives a wildcard.
GrantedCard GrantSceneCard(CardStore& store, const Fixtures& fixtures, const std::string& cardId,
                           bool isNew) {
    const Json::JsonObject& card = LineupCard(fixtures, "sceneCards", cardId);
    const Json::JsonObject* master = SceneCardMaster(fixtures, cardId);
    const std::int64_t rankMax = SceneRankMax(fixtures, master);
    const auto owned = store.sceneCards.find(cardId);
    // A card of no master is never stored: each copy of it turns into a wildcard.
    const std::int64_t rank = owned != store.sceneCards.end() ? owned->second.rank : rankMax;

    GrantedCard granted;
    Json::JsonObject& answer = granted.answer;
    std::int64_t newRank = rank;
    bool rankUp = false;
    std::optional<Json::JsonObject> wildcard;
    // A card that is not in the store has its rank set to rankMax above, so it can't enter this
    // branch. That is what makes it valid to dereference owned here.
    if (!isNew && rank < rankMax) {
        // A copy raises the rank by one, as far as the rank's start on the master's rows.
        newRank = rank + 1;
        rankUp = true;
        // Changes the entry in the store, while rank is a copy taken before and still holds the
        // old value for Growth.
        RaiseRank(owned->second, master, newRank);
    } else if (!isNew) {
        const Json::JsonObject* item = ObjectAt(fixtures.gacha, "wildcard");
        // The same id and fallback as in FoldGachaShelf, so that wildcards from both places share
        // one stack. Name and icon fall back to the id.
        const std::string id = item ? TextAt(*item, "itemId").value_or("wildcard") : "wildcard";
        wildcard = GotItem("scene_skill_exp", id, item ? TextAt(*item, "name").value_or(id) : id,
                           item ? TextAt(*item, "iconParam").value_or(id) : id, 1);
        AddGrowthItem(store, id, 1);
        granted.convertedTo = id;
    }

    Put(answer, "cardId", Text(cardId));
    Put(answer, "name", Text(TextAt(card, "name").value_or("")));
    Put(answer, "skillEffect", Text(TextAt(card, "skillEffect").value_or("")));
    Put(answer, "skillRank", Integer(newRank));
    Put(answer, "rarity", Integer(IntegerAt(card, "rarity").value_or(1)));
    Put(answer, "isNew", Flag(isNew));
    // Experience and rank rise together here, as a copy always gives a whole rank.
    Put(answer, "isExpUp", Flag(rankUp));
    Put(answer, "isRankUp", Flag(rankUp));
    Put(answer, "isRankMax", Flag(newRank >= rankMax));
    Put(answer, "growthDataList",
        rankUp ? Growth(master, rank, newRank, newRank >= rankMax) : Null());
    Put(answer, "isChangedWildcard", Flag(wildcard.has_value()));
    Put(answer, "gotWildcard", ItemOrNull(std::move(wildcard)));
    // Looked up after the rank was raised, so the details show the card with this draw applied.
    const auto held = store.sceneCards.find(cardId);
    Put(answer, "detailData",
        master ? Json::JsonValue(SceneCardDetail(
                     *master, cardId, held != store.sceneCards.end() ? &held->second : nullptr))
               : Null());
    return granted;
}

}  // namespace

// Folding the same shelf twice into one store leaves cards and ranks as they are but adds medals
// and wildcards again. The player is const and the shelf stays in place, so the caller has to make
// sure each shelf is folded once.
void FoldGachaShelf(const Player& player, const Fixtures& fixtures, CardStore& store) {
    const Json::JsonObject* shelf = ObjectAt(player.belongings, kGachaShelfKey);
    if (shelf == nullptr) {
        return;
    }
    const Json::JsonObject none;
    const Json::JsonObject* chara = ObjectAt(*shelf, "chara");
    // A missing part is read as the empty object, so the loop does nothing. That object is
    // iterated by reference and must outlive both loops.
    for (const auto& [cardId, value] : (chara ? *chara : none).members) {
        const Json::JsonObject* held = value.As<Json::JsonObject>();
        if (held == nullptr) {
            continue;
        }
        if (CharaCardMaster(fixtures, cardId) != nullptr) {
            // Leaves a card the store already holds untouched. A card without a master is not
            // stored, but its medals below still count.
            store.charaCards.try_emplace(cardId);
        }
        const Json::JsonObject& card = LineupCard(fixtures, "charaCards", cardId);
        const std::int64_t medals =
            std::max<std::int64_t>(IntegerAt(*held, "medals").value_or(0), 0);
        if (medals > 0) {
            AddGrowthItem(store, TextAt(card, "medalId").value_or("medal_" + cardId), medals);
        }
    }
    const Json::JsonObject* wildcard = ObjectAt(fixtures.gacha, "wildcard");
    const std::string wildcardId =
        wildcard ? TextAt(*wildcard, "itemId").value_or("wildcard") : "wildcard";
    const Json::JsonObject* scene = ObjectAt(*shelf, "scene");
    for (const auto& [cardId, value] : (scene ? *scene : none).members) {
        const Json::JsonObject* held = value.As<Json::JsonObject>();
        if (held == nullptr) {
            continue;
        }
        if (const Json::JsonObject* master = SceneCardMaster(fixtures, cardId)) {
            // A missing rank counts as 1, and a rank above the maximum is cut to it: 9 with a
            // maximum of 5 becomes 5. RaiseRank then keeps the higher of this and what the store
            // holds.
            const std::int64_t rank = std::clamp<std::int64_t>(IntegerAt(*held, "rank").value_or(1),
                                                               1, SceneRankMax(fixtures, master));
            RaiseRank(store.sceneCards[cardId], master, rank);
        }
        const std::int64_t wildcards =
            std::max<std::int64_t>(IntegerAt(*held, "wildcards").value_or(0), 0);
        if (wildcards > 0) {
            // The wildcards of all scene cards go to one item: two cards with 2 and 3 add 5.
            AddGrowthItem(store, wildcardId, wildcards);
        }
    }
}

// Reads and writes the whole store for a single card. For several cards, one store can be passed
// to the other overload and written once at the end.
GrantedCard GrantDrawnCard(Player& player, const Fixtures& fixtures, const std::string& gachaType,
                           const std::string& cardId) {
    CardStore store = ReadCardStore(player, fixtures);
    GrantedCard granted = GrantDrawnCard(store, fixtures, gachaType, cardId);
    WriteCardStore(player, store);
    return granted;
}

GrantedCard GrantDrawnCard(CardStore& store, const Fixtures& fixtures, const std::string& gachaType,
                           const std::string& cardId) {
    // A card of the masters enters the card store, so that deck edit, the collection and the
    // plays see it; one the store held already (the starter card) is a copy.
    const bool isNew = AddCardToStore(store, fixtures, cardId) == CardGrant::added;
    // Every type other than "scene" is handled as a character card. The card must have been added
    // before this, since GrantSceneCard takes its rank from the stored entry.
    return gachaType == "scene" ? GrantSceneCard(store, fixtures, cardId, isNew)
                                : GrantCharaCard(store, fixtures, cardId, isNew);
}

}  // namespace localserver
