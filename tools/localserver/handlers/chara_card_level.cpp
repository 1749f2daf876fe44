/*
 * Works out a card's level, level cap and score from the puzzle fixture's growth rules and the
 * numbers kept for the card on the player. The level itself is not stored: it follows from
 * experience, experience per level and the current cap. The cap in turn follows from how many
 * times it was raised, used as an index into the ordered list that Caps builds. CardUserInfo
 * brings these together in the record sent to the client.
 */
#include "tools/localserver/handlers/chara_card_level.h"

#include <algorithm>

#include "tools/localserver/handlers/belonging_numbers.h"

namespace localserver {
namespace {

// The caps in order, each at most the highest level; at least the highest level itself.
std::vector<std::pair<std::int64_t, std::int64_t>> Caps(const Json::JsonObject& puzzle) {
    const CardGrowthRules rules = ReadCardGrowthRules(puzzle);
    std::vector<std::pair<std::int64_t, std::int64_t>> caps;
    const Json::JsonObject* growth = ObjectAt(puzzle, "cardGrowth");
    const Json::JsonArray* list = growth != nullptr ? ArrayAt(*growth, "levelCaps") : nullptr;
    // The conditional yields a temporary array, which the range-for keeps alive for the whole
    // loop.
    for (const Json::JsonValue& value : list ? *list : Json::JsonArray{}) {
        const Json::JsonObject* cap = value.As<Json::JsonObject>();
        const std::int64_t level =
            cap != nullptr
                ? std::clamp<std::int64_t>(RuleAt(cap, "limitLevel", 1), 1, rules.maxLevel)
                : 0;
        // Only a cap above the last one is kept, so the list strictly rises. With a highest level
        // of 50, limits of 20, 40, 60 and 70 clamp to 20, 40, 50 and 50, and the last is dropped.
        // An entry that is no object has level 0 and drops out too.
        if (level > (caps.empty() ? 0 : caps.back().first)) {
            caps.emplace_back(level, RuleAt(cap, "unlockPriceCoinQty", 0));
        }
    }
    if (caps.empty()) {
        caps.emplace_back(rules.maxLevel, 0);
    }
    return caps;
}

}  // namespace

CardGrowthRules ReadCardGrowthRules(const Json::JsonObject& puzzle) {
    const Json::JsonObject* rules = ObjectAt(puzzle, "cardGrowth");
    CardGrowthRules read;
    read.expPerPlay = RuleAt(rules, "expPerPlay", 0);
    // Held at 1 or more because CardUserInfo divides by it.
    read.expPerLevel = std::max<std::int64_t>(RuleAt(rules, "expPerLevel", 100), 1);
    read.scorePerLevel = RuleAt(rules, "scorePerLevel", 0);
    read.maxLevel = std::max<std::int64_t>(RuleAt(rules, "maxLevel", 1), 1);
    return read;
}

CardLevelCap ReadCardLevelCap(const Player& player, const Json::JsonObject& puzzle,
                              const std::string& charaCardId) {
    const auto caps = Caps(puzzle);
    // Raises beyond the list stay at its last entry. With caps 20, 40 and 50, one raise gives
    // current 40, next 50 and the price listed with 50; seven raises give 50 for both and price 0.
    const std::size_t raised = static_cast<std::size_t>(
        std::min<std::int64_t>(StoredNumber(player, "charaCardCapRaises", charaCardId),
                               static_cast<std::int64_t>(caps.size()) - 1));
    CardLevelCap cap;
    cap.current = caps[raised].first;
    cap.next = raised + 1 < caps.size() ? caps[raised + 1].first : cap.current;
    cap.price = raised + 1 < caps.size() ? caps[raised + 1].second : 0;
    return cap;
}

void RaiseCardLevelCap(Player& player, const Json::JsonObject& puzzle,
                       const std::string& charaCardId) {
    // Adds to the raise count only; charging the price is left to the caller.
    if (ReadCardLevelCap(player, puzzle, charaCardId).CanRise()) {
        StoreNumber(player, "charaCardCapRaises", charaCardId,
                    StoredNumber(player, "charaCardCapRaises", charaCardId) + 1);
    }
}

std::int64_t CardExp(const Player& player, const std::string& charaCardId) {
    return StoredNumber(player, "charaCardExp", charaCardId);
}

// Stores the experience as given, without cutting it at the cap; CardUserInfo limits the level
// when it reads it.
void SetCardExp(Player& player, const std::string& charaCardId, std::int64_t exp) {
    StoreNumber(player, "charaCardExp", charaCardId, exp);
}

// The first entry with the id decides. A match without a score gives 0, while no match gives no
// value, so a caller can tell the two apart.
std::optional<std::int64_t> PartyCardBaseScore(const Json::JsonObject& puzzle,
                                               const std::string& charaCardId) {
    const Json::JsonObject* answer = ObjectAt(puzzle, "startAnswer");
    const Json::JsonArray* fubos = answer != nullptr ? ArrayAt(*answer, "fuboList") : nullptr;
    for (const Json::JsonValue& value : fubos ? *fubos : Json::JsonArray{}) {
        const Json::JsonObject* fubo = value.As<Json::JsonObject>();
        if (fubo != nullptr && TextAt(*fubo, "fuboId").value_or("") == charaCardId) {
            return IntegerAt(*fubo, "score").value_or(0);
        }
    }
    return std::nullopt;
}

Json::JsonObject CardUserInfo(const Player& player, const Json::JsonObject& puzzle,
                              const std::string& charaCardId) {
    const CardGrowthRules rules = ReadCardGrowthRules(puzzle);
    const CardLevelCap cap = ReadCardLevelCap(player, puzzle, charaCardId);
    const std::int64_t exp = CardExp(player, charaCardId);
    // Levels start at 1: with 100 experience a level, 250 gives level 3, and the division below
    // gives 50 percent to the next.
    const std::int64_t level = std::min(1 + exp / rules.expPerLevel, cap.current);
    const bool atCap = level >= cap.current;

    Json::JsonObject cardLevel;
    Put(cardLevel, "current", Integer(level));
    Put(cardLevel, "limit", Integer(cap.current));
    Put(cardLevel, "max", Integer(rules.maxLevel));
    Json::JsonObject cardExp;
    Put(cardExp, "exp", Integer(exp));
    // At the cap there is no next level to fill towards, so the percentage is 0 whatever the
    // remainder.
    Put(cardExp, "percentageToNext",
        Integer(atCap ? 0 : (exp % rules.expPerLevel) * 100 / rules.expPerLevel));
    Json::JsonObject usePoint;
    Put(usePoint, "exp", Integer(StoredNumber(player, "charaCardUsePoints", charaCardId)));
    Put(usePoint, "percentageToNext", Integer(0));
    Json::JsonObject unlock;
    Put(unlock, "currentLimitLevel", Integer(cap.current));
    Put(unlock, "unlockPriceCoinQty", Integer(cap.price));
    Put(unlock, "nextLimitLevel", Integer(cap.next));
    Put(unlock, "isUnlockable", Flag(cap.CanRise()));

    Json::JsonObject info;
    Put(info, "charaCardId", Text(charaCardId));
    Put(info, "cardLevel", Object(std::move(cardLevel)));
    Put(info, "cardExp", Object(std::move(cardExp)));
    // Level 1 has the base score and each level above it adds scorePerLevel, so level 3 at 10 a
    // level adds 20.
    Put(info, "score",
        Integer(PartyCardBaseScore(puzzle, charaCardId).value_or(0) +
                (level - 1) * rules.scorePerLevel));
    Put(info, "usePoint", Object(std::move(usePoint)));
    Put(info, "levelUnlockInfo", Object(std::move(unlock)));
    return info;
}

}  // namespace localserver
