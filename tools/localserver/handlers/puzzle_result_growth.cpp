#include "tools/localserver/handlers/puzzle_result_growth.h"

#include <algorithm>
#include <string>

namespace localserver {
namespace {

// A number kept per card id in the player's belongings.
std::int64_t StoredPerCard(const Player& player, std::string_view list, const std::string& id,
                           std::int64_t fallback) {
    const Json::JsonObject* stored = ObjectAt(player.belongings, list);
    return stored != nullptr ? IntegerAt(*stored, id).value_or(fallback) : fallback;
}

void StorePerCard(Player& player, std::string_view list, const std::string& id,
                  std::int64_t value) {
    const Json::JsonObject* stored = ObjectAt(player.belongings, list);
    Json::JsonObject updated = stored != nullptr ? *stored : Json::JsonObject{};
    Put(updated, id, Integer(value));
    Put(player.belongings, list, Object(std::move(updated)));
}

std::int64_t Rule(const Json::JsonObject* rules, std::string_view key, std::int64_t fallback) {
    return rules != nullptr ? std::max<std::int64_t>(IntegerAt(*rules, key).value_or(fallback), 0)
                            : fallback;
}

// The card's base score as the play's start answer gives it.
std::int64_t BaseScore(const Json::JsonObject& puzzle, const std::string& id) {
    const Json::JsonObject* answer = ObjectAt(puzzle, "startAnswer");
    const Json::JsonArray* fubos = answer != nullptr ? ArrayAt(*answer, "fuboList") : nullptr;
    if (fubos != nullptr) {
        for (const Json::JsonValue& value : *fubos) {
            const Json::JsonObject* fubo = value.As<Json::JsonObject>();
            if (fubo != nullptr && TextAt(*fubo, "fuboId").value_or("") == id) {
                return IntegerAt(*fubo, "score").value_or(0);
            }
        }
    }
    return 0;
}

}  // namespace

Json::JsonArray GrowPartyMembers(Player& player, const Json::JsonObject& puzzle,
                                 const Json::JsonArray& members) {
    Json::JsonArray grown;
    const Json::JsonObject* rules = ObjectAt(puzzle, "cardGrowth");
    const std::int64_t perPlay = Rule(rules, "expPerPlay", 0);
    const std::int64_t perLevel = std::max<std::int64_t>(Rule(rules, "expPerLevel", 100), 1);
    const std::int64_t scorePerLevel = Rule(rules, "scorePerLevel", 0);
    const std::int64_t maxLevel = std::max<std::int64_t>(Rule(rules, "maxLevel", 1), 1);
    const std::int64_t capExp = (maxLevel - 1) * perLevel;
    for (const Json::JsonValue& value : members) {
        const Json::JsonObject* record = value.As<Json::JsonObject>();
        if (record == nullptr) {
            continue;
        }
        Json::JsonObject member = *record;
        const std::string id = TextAt(member, "charaCardId").value_or("");
        const std::int64_t fromExp = std::min(StoredPerCard(player, "charaCardExp", id, 0), capExp);
        const std::int64_t toExp = std::min(fromExp + perPlay, capExp);
        StorePerCard(player, "charaCardExp", id, toExp);
        const std::int64_t base = BaseScore(puzzle, id);
        const std::int64_t fromLevel = 1 + fromExp / perLevel;
        const std::int64_t toLevel = 1 + toExp / perLevel;
        Json::JsonArray growth;
        for (std::int64_t level = fromLevel; level <= toLevel; ++level) {
            const std::int64_t levelStart = (level - 1) * perLevel;
            const std::int64_t start = std::max(fromExp, levelStart);
            const std::int64_t end = std::min(toExp, levelStart + perLevel);
            const bool full = level < toLevel;
            Json::JsonObject entry;
            Put(entry, "level", Integer(level));
            Put(entry, "score", Integer(base + (level - 1) * scorePerLevel));
            Put(entry, "fromExp", Integer(start));
            Put(entry, "toExp", Integer(end));
            Put(entry, "fromExpPercentage", Integer((start - levelStart) * 100 / perLevel));
            Put(entry, "toExpPercentage",
                Integer(full ? 100 : (end - levelStart) * 100 / perLevel));
            growth.push_back(Object(std::move(entry)));
        }
        Put(member, "growthDataList", Json::JsonValue(std::move(growth)));
        Put(member, "unlockedScoreLevel", Integer(maxLevel));
        Put(member, "isMaxLevel", Flag(true));
        Put(member, "isSupport", Flag(false));
        grown.push_back(Object(std::move(member)));
    }
    return grown;
}

std::optional<Json::JsonObject> GrowMainCardUsePoints(Player& player,
                                                      const Json::JsonObject& puzzle,
                                                      const Json::JsonArray& members,
                                                      bool isClear) {
    const Json::JsonObject* main =
        members.empty() ? nullptr : members.front().As<Json::JsonObject>();
    if (main == nullptr) {
        return std::nullopt;
    }
    const Json::JsonObject* rules = ObjectAt(puzzle, "usePointGrowth");
    const std::string id = TextAt(*main, "charaCardId").value_or("");
    const std::int64_t played = Rule(rules, "perPlay", 0);
    const std::int64_t cleared = isClear ? Rule(rules, "perClear", 0) : 0;
    const std::int64_t from = StoredPerCard(player, "charaCardUsePoints", id, 0);
    const std::int64_t to = from + played + cleared;
    StorePerCard(player, "charaCardUsePoints", id, to);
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
    return data;
}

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
        const bool isNew = StoredPerCard(player, "droppedItems", itemId, 0) == 0;
        StorePerCard(player, "droppedItems", itemId, 1);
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
