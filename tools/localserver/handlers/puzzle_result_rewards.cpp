/*
 * Turns a finished play's experience and score into player levels, kept best scores and ranking
 * places, and credits the rewards that come with them. Level rewards are first summed into one
 * record and paid from that sum, while ranking rewards are paid as each threshold is found passed.
 * Both halves change the Player passed in and hand back records of what was earned. A ranking's
 * earlier best has to be read before KeepBestScore replaces it, since ranks and rewards are worked
 * out from old against new.
 */
#include "tools/localserver/handlers/puzzle_result_rewards.h"

#include <algorithm>
#include <map>

#include "tools/localserver/handlers/belonging_numbers.h"
#include "tools/localserver/handlers/ranking_standing.h"

namespace localserver {
namespace {

// Entries that are not objects are skipped, and a record without a qty credits 0. Nothing here
// remembers what was paid, so a caller must pass each earned list once.
void PayItems(Player& player, const Json::JsonArray& items) {
    for (const Json::JsonValue& value : items) {
        if (const Json::JsonObject* item = value.As<Json::JsonObject>()) {
            player.Credit(TextAt(*item, "itemType").value_or(""),
                          IntegerAt(*item, "qty").value_or(0));
        }
    }
}

// A missing or negative number reads as 0, so adding such a field leaves a sum unchanged.
std::int64_t NonNegative(const Json::JsonObject& object, std::string_view key) {
    return std::max<std::int64_t>(IntegerAt(object, key).value_or(0), 0);
}

// Adds a level's reward to the sum: item quantities by kind, the rest by value.
void AddReward(Json::JsonObject& sum, std::map<std::string, Json::JsonObject>& items,
               std::vector<std::string>& order, const Json::JsonObject& reward) {
    for (const char* key : {"scorePercent", "coinLimit", "friendNumMax"}) {
        Put(sum, key, Integer(NonNegative(sum, key) + NonNegative(reward, key)));
    }
    const Json::JsonArray* list = ArrayAt(reward, "itemList");
    for (const Json::JsonValue& value : ItemsOf(list)) {
        const Json::JsonObject* item = value.As<Json::JsonObject>();
        if (item == nullptr) {
            continue;
        }
        const std::string type = TextAt(*item, "itemType").value_or("");
        // The first record of a kind is copied whole, and later ones add only their qty to it: 100
        // and then 50 of one kind leave one record of 150.
        auto [entry, isNew] = items.try_emplace(type, *item);
        if (isNew) {
            // The map iterates sorted by kind, so this list keeps the order in which the kinds
            // first appeared.
            order.push_back(type);
        } else {
            Put(entry->second, "qty",
                Integer(NonNegative(entry->second, "qty") + NonNegative(*item, "qty")));
        }
    }
}

// The rank a best score holds among the ranking's other players: one more than those above.
std::int64_t RankOf(const Json::JsonObject& ranking, std::int64_t best) {
    std::int64_t above = 0;
    const Json::JsonArray* rivals = ArrayAt(ranking, "rivalScores");
    for (const Json::JsonValue& value : ItemsOf(rivals)) {
        const std::int64_t* rival = value.As<std::int64_t>();
        // Only a strictly higher rival counts, so a tie shares the better rank: against 900, 700
        // and 500, a best of 700 is second.
        if (rival != nullptr && *rival > best) {
            ++above;
        }
    }
    return above + 1;
}

}  // namespace

std::optional<Json::JsonObject> GrowPlayerLevel(Player& player, const Json::JsonObject& puzzle,
                                                std::int64_t exp) {
    // Added before the level table is looked up, so the experience is kept even when there is no
    // table or no level is passed.
    player.nowExp += std::max<std::int64_t>(exp, 0);
    const Json::JsonObject* growth = ObjectAt(puzzle, "playerGrowth");
    const Json::JsonArray* levels = growth != nullptr ? ArrayAt(*growth, "levels") : nullptr;
    if (levels == nullptr) {
        return std::nullopt;
    }
    Json::JsonObject sum;
    std::map<std::string, Json::JsonObject> items;
    std::vector<std::string> order;
    bool passed = false;
    // Levels are authored in order, each with the experience it starts at.
    for (std::size_t i = 0; i < levels->size(); ++i) {
        const Json::JsonObject* level = (*levels)[i].As<Json::JsonObject>();
        if (level == nullptr) {
            continue;
        }
        const std::int64_t number = IntegerAt(*level, "level").value_or(0);
        const std::int64_t startsAt = IntegerAt(*level, "exp").value_or(0);
        // Going on rather than stopping lets one play pass several levels. At level 3 with 320
        // experience, levels 4 (from 200) and 5 (from 300) are both passed, and level 6 (from 450)
        // is not.
        if (number <= player.level || player.nowExp < startsAt) {
            continue;
        }
        player.level = static_cast<std::int32_t>(number);
        player.startExp = startsAt;
        const Json::JsonObject* next =
            i + 1 < levels->size() ? (*levels)[i + 1].As<Json::JsonObject>() : nullptr;
        // The current level ends where the next one starts; the last level has no next, so its end
        // equals its start.
        player.endExp = next != nullptr ? IntegerAt(*next, "exp").value_or(startsAt) : startsAt;
        if (const Json::JsonObject* reward = ObjectAt(*level, "reward")) {
            AddReward(sum, items, order, *reward);
        }
        passed = true;
    }
    if (!passed) {
        return std::nullopt;
    }
    Json::JsonArray itemList;
    for (const std::string& type : order) {
        itemList.push_back(Object(items[type]));
    }
    // Paid while the list is still whole, because it is moved into the returned record below.
    PayItems(player, itemList);
    player.maxFuboCoin += NonNegative(sum, "coinLimit");
    Put(sum, "itemList", Json::JsonValue(std::move(itemList)));
    return sum;
}

bool KeepBestScore(Player& player, std::string_view list, const std::string& id,
                   std::int64_t score) {
    // An equal score is not a new best, so repeating it returns false and stores nothing.
    if (score <= StoredNumber(player, list, id)) {
        return false;
    }
    StoreNumber(player, list, id, score);
    return true;
}

RankingResult RankStagePlay(Player& player, const Json::JsonObject& puzzle,
                            const std::string& stageId, std::int64_t score) {
    RankingResult result;
    const Json::JsonArray* rankings = ArrayAt(puzzle, "rankings");
    for (const Json::JsonValue& value : ItemsOf(rankings)) {
        const Json::JsonObject* ranking = value.As<Json::JsonObject>();
        if (ranking == nullptr || !CountsStage(*ranking, stageId)) {
            continue;
        }
        const std::string id = TextAt(*ranking, "rankingId").value_or("");
        // Both reads must come before KeepBestScore, which overwrites the stored number under the
        // same id.
        const bool entered = HasStoredNumber(player, "rankingBestScores", id);
        const std::int64_t before = StoredNumber(player, "rankingBestScores", id);
        if (!KeepBestScore(player, "rankingBestScores", id, score)) {
            continue;
        }
        // RankOf starts at 1, so 0 is free to mean that the player had no score in this ranking
        // yet.
        const std::int64_t beforeRank = entered ? RankOf(*ranking, before) : 0;
        const std::int64_t afterRank = RankOf(*ranking, score);
        // A better score can leave the rank as it was. Against rivals 900 and 700, going from 600
        // to 800 moves third to second and is reported, while 710 to 800 stays second and is not.
        if (beforeRank == 0 || afterRank < beforeRank) {
            Json::JsonObject update;
            Put(update, "rankingType", Text(TextAt(*ranking, "rankingType").value_or("Normal")));
            Put(update, "nameMsgId", Text(TextAt(*ranking, "nameMsgId").value_or("")));
            Put(update, "bgImageId", Text(TextAt(*ranking, "bgImageId").value_or("")));
            Put(update, "beforeRank", Integer(beforeRank));
            Put(update, "afterRank", Integer(afterRank));
            result.rankUpdates.push_back(Object(std::move(update)));
        }
        const Json::JsonArray* rewards = ArrayAt(*ranking, "scoreRewards");
        for (const Json::JsonValue& entry : ItemsOf(rewards)) {
            const Json::JsonObject* reward = entry.As<Json::JsonObject>();
            const std::int64_t threshold =
                reward != nullptr ? IntegerAt(*reward, "score").value_or(0) : 0;
            // Pays the thresholds above the old best and up to the new score, so one already
            // passed is not paid again. From 500 to 1200, a threshold of 500 is skipped, 1000 is
            // paid and 1500 waits.
            if (reward == nullptr || threshold <= before || threshold > score) {
                continue;
            }
            if (const Json::JsonArray* items = ArrayAt(*reward, "itemDataList")) {
                PayItems(player, *items);
            }
            result.scoreRewards.push_back(Object(*reward));
        }
    }
    return result;
}

}  // namespace localserver
