#include "tools/localserver/handlers/puzzle_result_growth.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tools/localserver/handlers/belonging_numbers.h"
#include "tools/localserver/handlers/chara_card_level.h"

namespace localserver {

namespace {

// The card's use-point rewards whose threshold this play passed, in threshold order.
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
    std::stable_sort(passed.begin(), passed.end(), [](const auto* a, const auto* b) {
        return IntegerAt(*a, "usePoint").value_or(0) < IntegerAt(*b, "usePoint").value_or(0);
    });
    for (const Json::JsonObject* reward : passed) {
        reached.push_back(Object(*reward));
    }
    return reached;
}

}  // namespace

Json::JsonArray GrowPartyMembers(Player& player, const Json::JsonObject& puzzle,
                                 const Json::JsonArray& members) {
    Json::JsonArray grown;
    const CardGrowthRules rules = ReadCardGrowthRules(puzzle);
    const std::int64_t perLevel = rules.expPerLevel;
    for (const Json::JsonValue& value : members) {
        const Json::JsonObject* record = value.As<Json::JsonObject>();
        if (record == nullptr) {
            continue;
        }
        Json::JsonObject member = *record;
        const std::string id = TextAt(member, "charaCardId").value_or("");
        // A card grows no further than its cap until the cap is raised.
        const CardLevelCap cap = ReadCardLevelCap(player, puzzle, id);
        const std::int64_t capExp = (cap.current - 1) * perLevel;
        const std::int64_t fromExp = std::min(CardExp(player, id), capExp);
        const std::int64_t toExp = std::min(fromExp + rules.expPerPlay, capExp);
        SetCardExp(player, id, toExp);
        const std::int64_t base = PartyCardBaseScore(puzzle, id).value_or(0);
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
            Put(entry, "score", Integer(base + (level - 1) * rules.scorePerLevel));
            Put(entry, "fromExp", Integer(start));
            Put(entry, "toExp", Integer(end));
            Put(entry, "fromExpPercentage", Integer((start - levelStart) * 100 / perLevel));
            Put(entry, "toExpPercentage",
                Integer(full ? 100 : (end - levelStart) * 100 / perLevel));
            growth.push_back(Object(std::move(entry)));
        }
        Put(member, "growthDataList", Json::JsonValue(std::move(growth)));
        Put(member, "unlockedScoreLevel", Integer(cap.current));
        Put(member, "isMaxLevel", Flag(!cap.CanRise()));
        Put(member, "isSupport", Flag(false));
        grown.push_back(Object(std::move(member)));
    }
    return grown;
}

std::optional<Json::JsonObject> GrowMainCardUsePoints(Player& player,
                                                      const Json::JsonObject& puzzle,
                                                      const Json::JsonObject& stage,
                                                      const Json::JsonArray& members,
                                                      bool isClear) {
    const Json::JsonObject* main =
        members.empty() ? nullptr : members.front().As<Json::JsonObject>();
    if (main == nullptr) {
        return std::nullopt;
    }
    const Json::JsonObject* rules = ObjectAt(puzzle, "usePointGrowth");
    const std::string id = TextAt(*main, "charaCardId").value_or("");
    const std::int64_t played = RuleAt(rules, "perPlay", 0);
    // A stage may give its clear more than the rule.
    const std::int64_t perClear =
        IntegerAt(stage, "clearUsePoint").value_or(RuleAt(rules, "perClear", 0));
    const std::int64_t cleared = isClear ? perClear : 0;
    const std::int64_t from = StoredNumber(player, "charaCardUsePoints", id, 0);
    const std::int64_t to = from + played + cleared;
    StoreNumber(player, "charaCardUsePoints", id, to);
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
        const bool isNew = StoredNumber(player, "droppedItems", itemId, 0) == 0;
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
