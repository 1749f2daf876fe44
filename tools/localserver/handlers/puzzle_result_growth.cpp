/*
 * Applies a finished play's growth to the main card and the player: card experience first, then
 * use points, then chest drops. The two card steps each read the card store from the player,
 * change one card and write the whole store back, so they must run one after the other and never
 * with a store read earlier. The member list of the first step names the card for the second.
 */
#include "tools/localserver/handlers/puzzle_result_growth.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tools/localserver/handlers/belonging_numbers.h"
#include "tools/localserver/handlers/card_masters.h"
#include "tools/localserver/handlers/card_store.h"

namespace localserver {

// Lists the rewards above from and up to to, lowest first. Going from 10 to 15 leaves out a reward
// at 10, which an earlier play reached, and takes one at 15, so successive plays neither repeat
// nor skip one.
Json::JsonArray ReachedUsePointRewards(const Json::JsonObject* rules, const std::string& id,
                                       std::int64_t from, std::int64_t to) {
    Json::JsonArray reached;
    const Json::JsonObject* byCard = rules != nullptr ? ObjectAt(*rules, "rewards") : nullptr;
    const Json::JsonArray* rewards = byCard != nullptr ? ArrayAt(*byCard, id) : nullptr;
    if (rewards == nullptr) {
        return reached;
    }
    std::vector<const Json::JsonObject*> passed;
    for (const Json::JsonValue& value : *rewards) {
        const Json::JsonObject* reward = value.As<Json::JsonObject>();
        const std::int64_t at = reward != nullptr ? IntegerAt(*reward, "usePoint").value_or(0) : 0;
        if (reward != nullptr && from < at && at <= to) {
            passed.push_back(reward);
        }
    }
    // Stable, so rewards at the same use point keep the order of the fixtures.
    std::stable_sort(passed.begin(), passed.end(), [](const auto* a, const auto* b) {
        return IntegerAt(*a, "usePoint").value_or(0) < IntegerAt(*b, "usePoint").value_or(0);
    });
    for (const Json::JsonObject* reward : passed) {
        reached.push_back(Object(*reward));
    }
    return reached;
}

// Despite the list it returns, this grows just the deck's main card: the result has one member, or
// none when there is no playable deck or master.
Json::JsonArray GrowDeckMembers(Player& player, const Fixtures& fixtures, std::int64_t deckNo) {
    Json::JsonArray grown;
    CardStore store = ReadCardStore(player, fixtures);
    const StoredDeck* deck = store.PlayableDeck(deckNo);
    const Json::JsonObject* master =
        deck != nullptr ? CharaCardMaster(fixtures, deck->charaCardId) : nullptr;
    if (master == nullptr) {
        return grown;
    }
    const std::string id = deck->charaCardId;
    // at() throws for a card the store does not hold, so this relies on PlayableDeck naming an
    // owned card.
    OwnedCharaCard& card = store.charaCards.at(id);
    // A card grows no further than its cap until the cap is raised.
    const CharaCardLevel before = ReadCharaCardLevel(*master, card);
    // Both ends are held to the cap: with a cap of 500, 480 plus 50 ends at 500, and a stored 520
    // starts and stays at 500.
    const std::int64_t fromExp = std::min(card.exp, before.capExp);
    card.exp = std::min(fromExp + RuleAt(ObjectAt(fixtures.puzzle, "cardGrowth"), "expPerPlay", 0),
                        before.capExp);
    const CharaCardLevel after = ReadCharaCardLevel(*master, card);
    WriteCardStore(player, store);

    // One entry for each level the gain touches, from the level before to the level after, so a
    // gain within one level gives a single entry.
    Json::JsonArray growth;
    const Json::JsonArray* rows = ArrayAt(*master, "levels");
    for (const Json::JsonValue& value : RowsOf(rows)) {
        const Json::JsonObject* row = value.As<Json::JsonObject>();
        const std::int64_t level = row != nullptr ? IntegerAt(*row, "level").value_or(0) : 0;
        if (level < before.level || level > after.level) {
            continue;
        }
        const Json::JsonObject* define = ObjectAt(*row, "growthData");
        const std::int64_t levelStart =
            define != nullptr ? IntegerAt(*define, "startExp").value_or(0) : 0;
        const std::int64_t need =
            define != nullptr ? IntegerAt(*define, "needExpToNext").value_or(0) : 0;
        // Say level 1 starts at 0 and needs 100, level 2 starts at 100 and needs 200, and the card
        // goes from 60 to 150. Level 1 then runs from 60 to 100, 60 to 100 percent, and level 2
        // from 100 to 150, 0 to 25 percent.
        const std::int64_t start = std::max(fromExp, levelStart);
        // A level with no need to the next has no upper end, so it ends at the card's own
        // experience and its percentages stay 0, which also avoids dividing by 0.
        const std::int64_t end = need > 0 ? std::min(card.exp, levelStart + need) : card.exp;
        const bool full = level < after.level;
        const auto percent = [&](std::int64_t exp) {
            return need > 0 ? (exp - levelStart) * 100 / need : 0;
        };
        // A copy set to the level's first experience point gives the score at that level without
        // touching the card just stored.
        OwnedCharaCard atLevel = card;
        atLevel.exp = levelStart;
        Json::JsonObject entry;
        Put(entry, "level", Integer(level));
        Put(entry, "score", Integer(ReadCharaCardLevel(*master, atLevel).score));
        Put(entry, "fromExp", Integer(start));
        Put(entry, "toExp", Integer(end));
        Put(entry, "fromExpPercentage", Integer(percent(start)));
        Put(entry, "toExpPercentage", Integer(full ? 100 : percent(end)));
        growth.push_back(Object(std::move(entry)));
    }
    const Json::JsonObject* rank = RankRow(*master, card.rank);
    Json::JsonObject member;
    Put(member, "charaCardId", Text(id));
    Put(member, "frameType",
        Text(rank != nullptr ? TextAt(*rank, "frameGrade").value_or("rank_low") : "rank_low"));
    Put(member, "growthDataList", Json::JsonValue(std::move(growth)));
    Put(member, "unlockedScoreLevel", Integer(after.limit));
    Put(member, "isMaxLevel", Flag(!after.CanRise()));
    Put(member, "isSupport", Flag(false));
    grown.push_back(Object(std::move(member)));
    return grown;
}

// Adds use points to the first member's card and tells which rewards that reached; none when there
// is no member or the player does not own the card.
std::optional<Json::JsonObject> GrowMainCardUsePoints(Player& player, const Fixtures& fixtures,
                                                      const Json::JsonObject& stage,
                                                      const Json::JsonArray& members,
                                                      bool isClear) {
    const Json::JsonObject* main =
        members.empty() ? nullptr : members.front().As<Json::JsonObject>();
    if (main == nullptr) {
        return std::nullopt;
    }
    const Json::JsonObject* rules = ObjectAt(fixtures.puzzle, "usePointGrowth");
    const std::string id = TextAt(*main, "charaCardId").value_or("");
    // Read afresh so that it holds the experience GrowDeckMembers has just written; writing back
    // an older store would undo that.
    CardStore store = ReadCardStore(player, fixtures);
    const auto owned = store.charaCards.find(id);
    if (owned == store.charaCards.end()) {
        return std::nullopt;
    }
    const std::int64_t played = RuleAt(rules, "perPlay", 0);
    // A stage may give its clear more than the rule.
    const std::int64_t perClear =
        IntegerAt(stage, "clearUsePoint").value_or(RuleAt(rules, "perClear", 0));
    const std::int64_t cleared = isClear ? perClear : 0;
    const std::int64_t from = owned->second.usePoint;
    const std::int64_t to = from + played + cleared;
    owned->second.usePoint = to;
    WriteCardStore(player, store);
    Json::JsonObject details;
    Put(details, "normal_stage_played", Integer(played));
    if (isClear) {
        Put(details, "puzzle_stage_cleaerd", Integer(cleared));
    }
    Json::JsonObject data;
    Put(data, "charaCardId", Text(id));
    Put(data, "charaCardNameMsgId", Text("chara_card_name_" + id));
    Put(data, "frameType", Text(TextAt(*main, "frameType").value_or("rank_low")));
    Put(data, "fromUsePoint", Integer(from));
    Put(data, "toUsePoint", Integer(to));
    Put(data, "usePointGainDetatils", Object(std::move(details)));
    Json::JsonArray reached = ReachedUsePointRewards(rules, id, from, to);
    if (!reached.empty()) {
        Put(data, "rewardDatas", Json::JsonValue(std::move(reached)));
    }
    return data;
}

// Walks the stage's chests and not the body's, so the drops follow the stage's order, a chest id
// sent twice drops once and an unknown id drops nothing.
Json::JsonArray ChestDrops(Player& player, const Json::JsonObject& stage,
                           const Json::JsonObject& body) {
    Json::JsonArray drops;
    const Json::JsonArray* chests = ArrayAt(stage, "chestList");
    if (chests == nullptr) {
        return drops;
    }
    // The body's chests were already held against the play's own.
    const Json::JsonArray* opened = ArrayAt(body, "chestList");
    const auto isOpened = [opened](const std::string& chestId) {
        return opened != nullptr &&
               std::any_of(opened->begin(), opened->end(), [&](const Json::JsonValue& value) {
                   const std::string* text = value.As<std::string>();
                   return text != nullptr && *text == chestId;
               });
    };
    for (const Json::JsonValue& value : *chests) {
        const Json::JsonObject* chest = value.As<Json::JsonObject>();
        const Json::JsonObject* item = chest != nullptr ? ObjectAt(*chest, "dropItem") : nullptr;
        const std::string chestId = chest != nullptr ? TextAt(*chest, "chestId").value_or("") : "";
        if (item == nullptr || !isOpened(chestId)) {
            continue;
        }
        const std::string itemId = TextAt(*item, "itemId").value_or("");
        // Must be read before the store below, or no item would ever be new. When two chests of
        // one play hold the same item, only the first can be new.
        const bool isNew = StoredNumber(player, "droppedItems", itemId, 0) == 0;
        // The 1 is a mark that the item has dropped before, not a count.
        StoreNumber(player, "droppedItems", itemId, 1);
        Json::JsonObject drop;
        Put(drop, "chestId", Text(chestId));
        Put(drop, "grade", Integer(IntegerAt(*chest, "grade").value_or(0)));
        Put(drop, "itemData", Object(*item));
        Put(drop, "isNew", Flag(isNew));
        drops.push_back(Object(std::move(drop)));
    }
    return drops;
}

}  // namespace localserver
