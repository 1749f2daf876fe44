// A chara card grown with growth items: its level with experience items
// ("deckEdit/charaCard/useItemExp"), its rank with rank items ("useItemSkillExp"). The items
// must be held in the counts sent and are taken exactly; the experience is the server's, cut at
// the level cap (rank: the highest rank). A refusal changes and charges nothing.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/card_details.h"
#include "tools/localserver/handlers/card_masters.h"
#include "tools/localserver/handlers/growth_items.h"
#include "tools/localserver/handlers/saturating.h"

namespace localserver {
namespace {

// No item gives no value, which keeps an unknown item apart from one that gains nothing. A missing
// or negative gainExp counts as 0, so an item cannot take experience away.
std::optional<std::int64_t> GainOf(const Json::JsonObject* item) {
    if (item == nullptr) {
        return std::nullopt;
    }
    return std::max<std::int64_t>(IntegerAt(*item, "gainExp").value_or(0), 0);
}

const Json::JsonObject* ItemIn(const Fixtures& fixtures, std::string_view list,
                               const std::string& itemId) {
    const Json::JsonObject* items = ObjectAt(fixtures.cards, list);
    return items != nullptr ? ObjectAt(*items, itemId) : nullptr;
}

// The card's rank on its rank rows, with the experience of the highest rank.
GrowthStanding RankStanding(const Json::JsonObject& master, std::int64_t rankExp) {
    // The largest integer as the limit leaves the rows themselves as the only bound on the rank.
    return StandingOf(GrowthRows(RankGrowthRecords(master)),
                      std::numeric_limits<std::int64_t>::max(), rankExp);
}

// One request's working state. The store is a private copy, so a handler that fails before Finish
// leaves the player as they were.
struct Growth {
    Call& call;
    CardStore store;
    const Json::JsonObject* master = nullptr;
    std::string id;

    // at() throws for an id that is not owned; Start checks ownership before it hands out a
    // Growth.
    OwnedCharaCard& Card() { return store.charaCards.at(id); }
    const OwnedCharaCard& Card() const { return store.charaCards.at(id); }
};

// The owned card the request names; none (and the call failed) otherwise.
std::optional<Growth> Start(Call& call) {
    const std::string id = TextAt(call.body, "charaCardId").value_or("");
    Growth growth{call, ReadCardStore(*call.player, call.fixtures),
                  CharaCardMaster(call.fixtures, id), id};
    if (growth.master == nullptr || !growth.store.charaCards.contains(growth.id)) {
        call.Fail("charaCardNotOwned");
        return std::nullopt;
    }
    return growth;
}

// Reads the working copy, so whether the record shows the card before or after growth depends only
// on when this is called.
Json::JsonObject UserInfo(const Growth& growth) {
    return CharaCardUserInfo({growth.call.fixtures, growth.store}, *growth.master, growth.id,
                             growth.Card(), false);
}

std::optional<UsedGrowthItems> Items(Growth& growth, const GrowthItemGain& gainOf) {
    // Filled by ReadUsedGrowthItems and passed on as the failure, so callers of Items just return
    // when they get none.
    std::string refusal;
    std::optional<UsedGrowthItems> used =
        ReadUsedGrowthItems(ObjectAt(growth.call.body, "itemQty"), growth.store, gainOf, refusal);
    if (!used) {
        growth.call.Fail(refusal);
    }
    return used;
}

// Call this last, with the card already changed and `before` taken earlier. It charges the items,
// saves the store, and only then builds afterData.
void Finish(Growth& growth, const UsedGrowthItems& used, Json::JsonObject before) {
    ConsumeGrowthItems(growth.store, used);
    WriteCardStore(*growth.call.player, growth.store);
    Put(growth.call.response, "beforeData", Object(std::move(before)));
    Put(growth.call.response, "afterData", Object(UserInfo(growth)));
}

void UseItemExp(Call& call) {
    std::optional<Growth> growth = Start(call);
    if (!growth) {
        return;
    }
    const std::optional<UsedGrowthItems> used = Items(*growth, [&](const std::string& itemId) {
        return GainOf(ItemIn(call.fixtures, "charaCardLevelExpItems", itemId));
    });
    if (!used) {
        return;
    }
    OwnedCharaCard& card = growth->Card();
    // The cap is read from the card's present state, before any gain. A card already at it is
    // refused, so items are not spent for nothing.
    const std::int64_t capExp = ReadCharaCardLevel(*growth->master, card).capExp;
    if (card.exp >= capExp) {
        call.Fail("charaCardLevelLimit");
        return;
    }
    // Must be taken before the next line changes the experience, or both records would show the
    // grown card.
    Json::JsonObject before = UserInfo(*growth);
    // With 950 held, a gain of 200 and a cap at 1000, the card ends at 1000 and the items are
    // still used in full. The saturating add keeps a huge gain from overflowing before the cut.
    // Only experience is stored; the level is worked out from it on reading.
    card.exp = std::min(SaturatingAdd(card.exp, used->gainExp), capExp);
    Finish(*growth, *used, std::move(before));
}

// Rank items for every character, or the one the card's master names as its own.
void UseItemSkillExp(Call& call) {
    std::optional<Growth> growth = Start(call);
    if (!growth) {
        return;
    }
    const Json::JsonObject* identity = ObjectAt(*growth->master, "card");
    const std::string ownItem =
        identity != nullptr ? TextAt(*identity, "rankExpGainItemId").value_or("") : "";
    const std::optional<UsedGrowthItems> used =
        Items(*growth, [&](const std::string& itemId) -> std::optional<std::int64_t> {
            const Json::JsonObject* item = ItemIn(call.fixtures, "charaCardRankExpItems", itemId);
            const Json::JsonValue* flag = item != nullptr ? item->Find("isForAllChara") : nullptr;
            const bool forAll = flag != nullptr && flag->As<bool>() != nullptr && *flag->As<bool>();
            // An item for neither every character nor this card yields no value, the same answer
            // as an unknown item.
            if (!forAll && itemId != ownItem) {
                return std::nullopt;
            }
            return GainOf(item);
        });
    if (!used) {
        return;
    }
    OwnedCharaCard& card = growth->Card();
    const std::int64_t capExp = RankStanding(*growth->master, card.rankExp).capExp;
    if (card.rankExp >= capExp) {
        call.Fail("charaCardRankMax");
        return;
    }
    Json::JsonObject before = UserInfo(*growth);
    card.rankExp = std::min(SaturatingAdd(card.rankExp, used->gainExp), capExp);
    // Rank is stored beside its experience, so it has to be worked out again from the new total or
    // the two would disagree.
    card.rank = RankStanding(*growth->master, card.rankExp).level;
    Finish(*growth, *used, std::move(before));
    Put(call.response, "growthMasts", Json::JsonValue(RankGrowthRecords(*growth->master)));
}

// Constructing these objects ties the request names to the handlers; nothing else here calls them.
const RegisterHandler useItemExp("deckEdit/charaCard/useItemExp", Session::Needed, &UseItemExp);
const RegisterHandler useItemSkillExp("deckEdit/charaCard/useItemSkillExp", Session::Needed,
                                      &UseItemSkillExp);

}  // namespace
}  // namespace localserver
