/*
 * Builds the JSON records that describe a chara card or a scene card, each from its master and,
 * when the player owns the card, from the player's stored state. The detail functions start from a
 * copy of the master's `card` object and add to it, so the masters are never changed. The player's
 * part is added only for an owned card: CharaCardUserInfo fills it for chara cards, while
 * SceneCardDetail fills its own. Levels, caps and scene card ranks are not worked out here but
 * come from the readers in card_masters, and the row lists sent along are then cut to match those
 * results.
 */
#include "tools/localserver/handlers/card_details.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tools/localserver/handlers/card_masters.h"
#include "tools/localserver/handlers/prop_records.h"

namespace localserver {
namespace {

// Used for levels and ranks alike. A rank has no cap below its highest, so the callers pass the
// same number as `limit` and `max` for it.
Json::JsonObject Level(std::int64_t current, std::int64_t limit, std::int64_t max) {
    Json::JsonObject level;
    Put(level, "current", Integer(current));
    Put(level, "limit", Integer(limit));
    Put(level, "max", Integer(max));
    return level;
}

// `percentageToNext` is a whole percentage of the way from the current row's start to the next
// one's, not an amount of experience.
Json::JsonObject Exp(std::int64_t exp, std::int64_t percentageToNext) {
    Json::JsonObject data;
    Put(data, "exp", Integer(exp));
    Put(data, "percentageToNext", Integer(percentageToNext));
    return data;
}

// A row that is no object, or has no `rank`, counts as rank 0.
std::int64_t Rank(const Json::JsonValue& row) {
    const Json::JsonObject* object = row.As<Json::JsonObject>();
    return object != nullptr ? IntegerAt(*object, "rank").value_or(0) : 0;
}

// The rank rows from the card's rank on, without the server's cap rules.
Json::JsonArray RanksFrom(const Json::JsonObject& master, std::int64_t rank) {
    Json::JsonArray rows;
    const Json::JsonArray* ranks = ArrayAt(master, "ranks");
    for (const Json::JsonValue& row : RowsOf(ranks)) {
        if (Rank(row) >= rank) {
            Json::JsonObject record = *row.As<Json::JsonObject>();
            // `record` is a copy, so the master keeps its `levelCaps`, which ReadCharaCardLevel
            // needs to work out the card's level cap.
            std::erase_if(record.members,
                          [](const auto& member) { return member.first == "levelCaps"; });
            rows.push_back(Object(std::move(record)));
        }
    }
    return rows;
}

// Both ends are included: a card at level 5 with its cap at 8 gets the rows 5, 6, 7 and 8, and a
// card standing at its cap gets just that one row. A row without a `level` counts as 0.
Json::JsonArray LevelsBetween(const Json::JsonObject& master, std::int64_t from, std::int64_t to) {
    Json::JsonArray rows;
    const Json::JsonArray* levels = ArrayAt(master, "levels");
    for (const Json::JsonValue& row : RowsOf(levels)) {
        const Json::JsonObject* object = row.As<Json::JsonObject>();
        const std::int64_t level = object != nullptr ? IntegerAt(*object, "level").value_or(0) : 0;
        if (from <= level && level <= to) {
            rows.push_back(row);
        }
    }
    return rows;
}

// Every voice object is listed, locked ones too, with the flag set on a copy of the master's row.
// With a null card the whole list comes back locked.
Json::JsonArray UnlockedVoices(const Json::JsonArray& voices, const OwnedCharaCard* card) {
    Json::JsonArray list;
    for (const Json::JsonValue& value : voices) {
        if (const Json::JsonObject* voice = value.As<Json::JsonObject>()) {
            Json::JsonObject row = *voice;
            Put(row, "isUnlocked", Flag(IsVoiceUnlocked(row, card)));
            list.push_back(Object(std::move(row)));
        }
    }
    return list;
}

// The rewards a card's use points bring, from the same rows the play's growth hands out, so
// the list the player reads and what a play reaches cannot part. No repeating reward is given.
Json::JsonObject UsePointRewards(const Fixtures& fixtures, const std::string& charaCardId) {
    // The rows lie under `usePointGrowth`, `rewards` and then the card's id. If one of these steps
    // is missing, `rows` is null, the loop below does not run and the card gets an empty reward
    // list.
    const Json::JsonObject* rules = ObjectAt(fixtures.puzzle, "usePointGrowth");
    const Json::JsonObject* byCard = rules != nullptr ? ObjectAt(*rules, "rewards") : nullptr;
    const Json::JsonArray* rows = byCard != nullptr ? ArrayAt(*byCard, charaCardId) : nullptr;
    std::vector<const Json::JsonObject*> sorted;
    for (std::size_t i = 0; rows != nullptr && i < rows->size(); ++i) {
        if (const Json::JsonObject* row = (*rows)[i].As<Json::JsonObject>()) {
            sorted.push_back(row);
        }
    }
    // The fixture need not list its rows in order of use points. The stable sort keeps rows with
    // the same `usePoint` in fixture order, so the answer does not vary between calls.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) {
        return IntegerAt(*a, "usePoint").value_or(0) < IntegerAt(*b, "usePoint").value_or(0);
    });
    Json::JsonArray rewards;
    for (const Json::JsonObject* row : sorted) {
        const Json::JsonObject* item = ObjectAt(*row, "itemData");
        const std::string kind =
            item != nullptr ? TextAt(*item, "itemType").value_or("") : std::string();
        // The type follows from the item: a row without `itemData` unlocks a stage, an item of
        // type `chara_card_voice` unlocks a voice, and other items are handed out as such.
        const char* type = item == nullptr              ? "chara_stage_unlock"
                           : kind == "chara_card_voice" ? "voice_unlock"
                                                        : "item_dist";
        Json::JsonObject reward;
        Put(reward, "usePoint", Integer(IntegerAt(*row, "usePoint").value_or(0)));
        Put(reward, "rewardDescText", Text(TextAt(*row, "rewardDescText").value_or("")));
        Put(reward, "rewardType", Text(type));
        // The key is sent even without an item, then as null, so each reward has the same four
        // keys.
        Put(reward, "rewardItem", item != nullptr ? Object(*item) : Null());
        rewards.push_back(Object(std::move(reward)));
    }
    Json::JsonObject list;
    Put(list, "rewards", Json::JsonValue(std::move(rewards)));
    Put(list, "repeatReward", Null());
    return list;
}

}  // namespace

// The server decides each voice's unlock from the player's card: its use points or rank reach
// the condition; a card not owned has none unlocked.
bool IsVoiceUnlocked(const Json::JsonObject& voice, const OwnedCharaCard* card) {
    // This test comes first because even a voice with no condition stays locked until the card is
    // owned.
    if (card == nullptr) {
        return false;
    }
    // A voice without a condition type counts as "none" and is open to every owner of the card. A
    // type that none of the tests below knows leaves the voice locked.
    const std::string type = TextAt(voice, "unlockConditionType").value_or("none");
    const std::int64_t value = IntegerAt(voice, "unlockConditionValue").value_or(0);
    if (type == "chara_card_use_point") {
        return card->usePoint >= value;
    }
    if (type == "chara_card_rank") {
        return card->rank >= value;
    }
    return type == "none";
}

Json::JsonObject CharaCardUserInfo(const CardRecordSource& source, const Json::JsonObject& master,
                                   const std::string& charaCardId, const OwnedCharaCard& card,
                                   bool withStagemapBonuses) {
    const CharaCardLevel level = ReadCharaCardLevel(master, card);
    const Json::JsonObject* identity = ObjectAt(master, "card");
    const std::string charaId =
        identity != nullptr ? TextAt(*identity, "charaId").value_or("") : "";
    const Json::JsonArray* ranks = ArrayAt(master, "ranks");
    // The highest rank is taken from the last row, so the master has to list its ranks in rising
    // order. A card without rank rows has the highest rank 1.
    const std::int64_t maxRank = ranks != nullptr && !ranks->empty() ? Rank(ranks->back()) : 1;
    const Json::JsonObject* rank = RankRow(master, card.rank);
    // Past the highest rank RankRow gives the last row again, so `nextRank` is then the same row
    // as `rank`. The gauge below therefore tests for the highest rank before it compares the two
    // starts.
    const Json::JsonObject* nextRank = RankRow(master, card.rank + 1);
    const auto startExp = [](const Json::JsonObject* row) {
        const Json::JsonObject* growth = row != nullptr ? ObjectAt(*row, "growthData") : nullptr;
        return growth != nullptr ? IntegerAt(*growth, "startExp").value_or(0) : 0;
    };
    // The rank's experience is a running total, so the gauge measures it from the start of the
    // current rank. With starts of 100 and 300 and a `rankExp` of 150 it shows (150 - 100) * 100 /
    // 200 = 25. Totals outside that span are held to 0 or 100, and two equal starts give 0 instead
    // of a division by zero.
    const std::int64_t rankFrom = startExp(rank);
    const std::int64_t rankTo = startExp(nextRank);
    // The highest rank's gauge stands full.
    const std::int64_t rankPercentage =
        card.rank >= maxRank ? 100
        : rankTo > rankFrom  ? std::clamp<std::int64_t>(
                                  (card.rankExp - rankFrom) * 100 / (rankTo - rankFrom), 0, 100)
                            : 0;

    // At the last cap `nextLimitLevel` repeats the current limit and the price is 0, as
    // ReadCharaCardLevel leaves them.
    Json::JsonObject unlock;
    Put(unlock, "currentLimitLevel", Integer(level.limit));
    Put(unlock, "unlockPriceCoinQty", Integer(level.price));
    Put(unlock, "nextLimitLevel", Integer(level.nextLimit));
    Put(unlock, "isUnlockable", Flag(level.CanRise()));

    Json::JsonObject info;
    Put(info, "charaId", Text(charaId));
    Put(info, "charaCardId", Text(charaCardId));
    // Use points have no next step here, so their percentage is a constant 0.
    Put(info, "usePoint", Object(Exp(card.usePoint, 0)));
    Put(info, "isFavorite", Flag(card.isFavorite));
    Put(info, "isSpecialBgmPlayable", Flag(false));
    Put(info, "cardLevel", Object(Level(level.level, level.limit, level.max)));
    Put(info, "cardExp", Object(Exp(card.exp, level.percentageToNext)));
    Put(info, "score", Integer(level.score));
    Put(info, "rank", Object(Level(card.rank, maxRank, maxRank)));
    Put(info, "rankExp", Object(Exp(card.rankExp, rankPercentage)));
    if (const Json::JsonObject* skill = ObjectAt(master, "skillDescription")) {
        Put(info, "skillDescription", Object(*skill));
    }
    Put(info, "propSlotSet",
        Object(PropSlotSet(source.fixtures, source.store, charaId, charaCardId, card)));
    Put(info, "levelUnlockInfo", Object(std::move(unlock)));
    // The current rank's own row comes first in the list, followed by those above it.
    Put(info, "rankInfoCurrentToMax", Json::JsonValue(RanksFrom(master, card.rank)));
    Put(info, "levelInfoCurrentToLimit",
        Json::JsonValue(LevelsBetween(master, level.level, level.limit)));
    // Without the option the key is left out altogether. With it, a master that has no bonuses
    // gives an empty list.
    if (withStagemapBonuses) {
        const Json::JsonValue* bonuses = master.Find("stagemapBonuses");
        Put(info, "stagemapBonuses",
            bonuses != nullptr ? *bonuses : Json::JsonValue(Json::JsonArray{}));
    }
    return info;
}

Json::JsonObject CharaCardDetail(const CardRecordSource& source, const Json::JsonObject& master,
                                 const std::string& charaCardId, const OwnedCharaCard* card,
                                 const CharaCardDetailOptions& options) {
    const Json::JsonObject* identity = ObjectAt(master, "card");
    Json::JsonObject detail = identity != nullptr ? *identity : Json::JsonObject{};
    // Put after the copy, so the record carries the id even when the master has no `card` object.
    Put(detail, "charaCardId", Text(charaCardId));
    if (card != nullptr) {
        Put(detail, "userInfo",
            Object(CharaCardUserInfo(source, master, charaCardId, *card, options.stagemapBonuses)));
    }
    // The rewards do not depend on owning the card, so they are listed for a card the player does
    // not have as well.
    Put(detail, "usePointRewards", Object(UsePointRewards(source.fixtures, charaCardId)));
    if (options.collectionProfile) {
        if (const Json::JsonValue* profile = master.Find("collectionInfo")) {
            Put(detail, "collectionInfo", *profile);
        }
    }
    if (options.collectionVoice) {
        // `card` may be null here, as the voices of a card not owned are listed too.
        if (const Json::JsonArray* voices = ArrayAt(master, "collectionVoiceList")) {
            Put(detail, "collectionVoiceList", Json::JsonValue(UnlockedVoices(*voices, card)));
        }
    }
    return detail;
}

Json::JsonObject SceneCardDetail(const Json::JsonObject& master, const std::string& sceneCardId,
                                 const OwnedSceneCard* card) {
    const Json::JsonObject* identity = ObjectAt(master, "card");
    Json::JsonObject detail = identity != nullptr ? *identity : Json::JsonObject{};
    Put(detail, "sceneCardId", Text(sceneCardId));
    // Unlike a chara card's, these rewards are copied from the card's own master as they stand.
    const Json::JsonValue* rewards = master.Find("usePointRewards");
    Put(detail, "usePointRewards",
        rewards != nullptr ? *rewards : Json::JsonValue(Json::JsonArray{}));
    if (card == nullptr) {
        return detail;
    }
    // A scene card's rank is derived from its experience at each reading, whereas a chara card
    // carries its rank as a stored number.
    const SceneCardRank rank = ReadSceneCardRank(master, card->rankExp);
    const std::int64_t maxRank = rank.standing.maxLevel;
    Json::JsonObject user;
    Put(user, "sceneCardId", Text(sceneCardId));
    Put(user, "rank", Object(Level(rank.standing.level, maxRank, maxRank)));
    Put(user, "rankExp", Object(Exp(card->rankExp, rank.standing.percentageToNext)));
    Put(user, "skillDescMsgId", Text(TextAt(master, "skillDescMsgId").value_or("")));
    Put(user, "displaySkillParamText", Text(""));
    Put(user, "usePoint", Integer(card->usePoint));
    // The limit belongs to the rank reached, so it can change as the card ranks up.
    Put(user, "limitUsePoint", Integer(rank.limitUsePoint));
    Put(user, "isFavorite", Flag(card->isFavorite));
    Put(user, "rankInfoCurrentToMax", Json::JsonValue(RanksFrom(master, rank.standing.level)));
    const Json::JsonValue* bonuses = master.Find("stagemapBonuses");
    Put(user, "stagemapBonuses",
        bonuses != nullptr ? *bonuses : Json::JsonValue(Json::JsonArray{}));
    Put(detail, "userData", Object(std::move(user)));
    return detail;
}

}  // namespace localserver
