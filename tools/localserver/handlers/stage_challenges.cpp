/*
 * Keeps a running sum per player and stage, measures star challenges against it, and handles the
 * one boost offer that can raise it further. Both live in the player's belongings, as
 * `challengeSums` and `challengeBoostOffer`. A finish goes through AnswerStageChallenges, which
 * adds the gain, answers the challenges and replaces the offer. A later boost reads the offer with
 * KeptBoostOffer and, once it is paid, hands it to TakeBoostOffer, which stores the boosted sum.
 * IsStageClear stands apart: it judges a finish by its own figures and touches no sum.
 */
#include "tools/localserver/handlers/stage_challenges.h"

#include <algorithm>
#include <limits>

#include "tools/localserver/handlers/puzzle_play.h"
#include "tools/localserver/handlers/saturating.h"

namespace localserver {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// A stage without a record has the sum 0.
std::int64_t challengeSum(const Player& player, const std::string& stageId) {
    const Json::JsonObject* sums = ObjectAt(player.belongings, "challengeSums");
    return sums != nullptr ? IntegerAt(*sums, stageId).value_or(0) : 0;
}

void setChallengeSum(Player& player, const std::string& stageId, std::int64_t sum) {
    // Works on a copy of the whole object and puts it back, so the sums of other stages are
    // carried along.
    Json::JsonObject sums = ObjectAt(player.belongings, "challengeSums")
                                ? *ObjectAt(player.belongings, "challengeSums")
                                : Json::JsonObject{};
    Put(sums, stageId, Integer(sum));
    Put(player.belongings, "challengeSums", Object(std::move(sums)));
}

bool isStar(const Json::JsonObject& challenge) {
    return TextAt(challenge, "challengeType").value_or("") == "star";
}

// A target that does not read is one no sum reaches.
std::int64_t target(const Json::JsonObject& challenge) {
    const std::string text = TextAt(challenge, "conditionData").value_or("");
    try {
        // `std::stoll` throws both for text that does not begin with a number and for one beyond
        // 64 bits, and either ends as `kMax`.
        return text.empty() ? kMax : std::stoll(text);
    } catch (const std::exception&) {
        return kMax;
    }
}

// The client's StageChallengeData records: the clear challenge follows the stage's clear,
// each star its target against the sums before and after.
Json::JsonArray challengeList(const Json::JsonObject& stage, std::int64_t before,
                              std::int64_t after, bool isStageCleared, bool isStageNewClear) {
    Json::JsonArray list;
    const Json::JsonArray* challenges = ArrayAt(stage, "challengeList");
    for (const Json::JsonValue& value : ItemsOf(challenges)) {
        const Json::JsonObject* challenge = value.As<Json::JsonObject>();
        if (challenge == nullptr) {
            continue;
        }
        // The stage's ids are added to a copy, so the fixture's own challenge stays as it was.
        Json::JsonObject master = *challenge;
        Put(master, "stagemapId", Text(TextAt(stage, "stagemapId").value_or("")));
        Put(master, "stageId", Text(TextAt(stage, "stageId").value_or("")));
        const bool star = isStar(*challenge);
        const bool cleared = star ? after >= target(*challenge) : isStageCleared;
        // A star is new only in the step that crosses its target. With a target of 1000, going
        // from 800 to 1200 is cleared and new; the next finish starts from 1200 and is cleared but
        // no longer new.
        const bool newClear = star ? cleared && before < target(*challenge) : isStageNewClear;
        Json::JsonObject record;
        Put(record, "stageChallengeMaster", Object(std::move(master)));
        Put(record, "isCleard", Flag(cleared));
        Put(record, "isNewClear", Flag(newClear));
        Put(record, "challengeConditionDataValue", Text(star ? std::to_string(after) : ""));
        // A boss stage's clear challenge names the boss that stands beside it on the map.
        if (const Json::JsonObject* boss = ObjectAt(*challenge, "bossMaster")) {
            Put(record, "bossMaster", Object(*boss));
        }
        list.push_back(Object(std::move(record)));
    }
    return list;
}

// Also true for a stage without stars, which therefore gets no boost offer.
bool allStarsReached(const Json::JsonObject& stage, std::int64_t sum) {
    const Json::JsonArray* challenges = ArrayAt(stage, "challengeList");
    for (const Json::JsonValue& value : ItemsOf(challenges)) {
        const Json::JsonObject* challenge = value.As<Json::JsonObject>();
        if (challenge != nullptr && isStar(*challenge) && sum < target(*challenge)) {
            return false;
        }
    }
    return true;
}

// A member that is absent or not a boolean reads as false.
bool flagAt(const Json::JsonObject& object, std::string_view key) {
    const Json::JsonValue* value = object.Find(key);
    const bool* flag = value != nullptr ? value->As<bool>() : nullptr;
    return flag != nullptr && *flag;
}

void answerStage(Call& call, const Json::JsonObject& stage, std::int64_t before, std::int64_t after,
                 bool isStageCleared, bool isStageNewClear) {
    Json::JsonObject stageData = PuzzleStageData(stage, isStageCleared, isStageNewClear);
    Put(stageData, "challengeList",
        Json::JsonValue(challengeList(stage, before, after, isStageCleared, isStageNewClear)));
    Put(call.response, "stageData", Object(std::move(stageData)));
}

// Does nothing when no offer is kept, so callers need not check first.
void dropBoostOffer(Player& player) {
    auto& members = player.belongings.members;
    members.erase(
        std::remove_if(members.begin(), members.end(),
                       [](const auto& member) { return member.first == "challengeBoostOffer"; }),
        members.end());
}

// The figure a clear condition counts, or none for a condition no finish figure tells.
std::optional<std::int64_t> clearFigure(std::string_view condition, const PlayResult& play) {
    if (condition == "score") {
        return play.score;
    }
    if (condition == "erase_total_size") {
        return play.erased;
    }
    if (condition == "skill") {
        return play.skills;
    }
    if (condition == "fever") {
        return play.fever;
    }
    if (condition == "coin") {
        return play.coin;
    }
    if (condition == "combo") {
        return play.combo;
    }
    return std::nullopt;
}

}  // namespace

bool IsStageClear(const Json::JsonObject& stage, const PlayResult& play) {
    const Json::JsonArray* challenges = ArrayAt(stage, "challengeList");
    for (const Json::JsonValue& value : ItemsOf(challenges)) {
        const Json::JsonObject* challenge = value.As<Json::JsonObject>();
        if (challenge == nullptr || TextAt(*challenge, "challengeType").value_or("") != "clear") {
            continue;
        }
        if (const auto figure =
                clearFigure(TextAt(*challenge, "conditionType").value_or(""), play)) {
            // The first clear challenge with a known condition decides alone. With condition
            // "combo" and target 50, a play with 48 is not clear, however high its score.
            return *figure >= target(*challenge);
        }
    }
    // Reached when no clear challenge names a known condition. Without a `clearScore` the bar is
    // 0.
    return play.score >= IntegerAt(stage, "clearScore").value_or(0);
}

void AnswerStageChallenges(Call& call, const Json::JsonObject& stage, std::int64_t gain,
                           bool isStageCleared, bool isStageNewClear) {
    const Json::JsonArray* challenges = ArrayAt(stage, "challengeList");
    // A stage without a challenge list gets neither a sum nor an answer here.
    if (challenges == nullptr) {
        return;
    }
    Player& player = *call.player;
    const std::string stageId = TextAt(stage, "stageId").value_or("");
    const std::int64_t before = challengeSum(player, stageId);
    // A plain sum could wrap to a negative value, and stars already reached would then read as
    // open.
    const std::int64_t after = SaturatingAdd(before, gain);
    setChallengeSum(player, stageId, after);
    answerStage(call, stage, before, after, isStageCleared, isStageNewClear);

    // Dropped before the tests below can return, so a finish that brings no offer does not leave
    // the previous play's offer open.
    dropBoostOffer(player);
    const Json::JsonObject* offer = ObjectAt(stage, "challengeBoost");
    // An offer needs something to multiply and a star still out of reach.
    if (offer == nullptr || gain <= 0 || allStarsReached(stage, after)) {
        return;
    }
    const std::int64_t boostRate =
        std::max<std::int64_t>(IntegerAt(*offer, "boostRate").value_or(0), 0);
    const std::int64_t gemQty = std::max<std::int64_t>(IntegerAt(*offer, "gemQty").value_or(0), 0);
    // The play's gain counted at (1000 + rate) thousandths in place of once.
    const std::int64_t extra = static_cast<std::int64_t>(
        static_cast<long double>(gain) * static_cast<long double>(boostRate) / 1000);
    // `after` already holds the gain once, so only the extra is added. From 800 with a gain of 200
    // and a rate of 1500, `after` is 1000, the extra 300 and the boosted sum 1300. Fractions are
    // cut off: a gain of 5 at rate 500 adds 2.
    const std::int64_t boosted = SaturatingAdd(after, extra);
    // Stores the finished sum and price, not the rate, so taking the offer later needs no
    // recalculation and cannot differ from what was shown.
    Json::JsonObject kept;
    Put(kept, "stagemapId", Text(TextAt(stage, "stagemapId").value_or("")));
    Put(kept, "stageId", Text(stageId));
    Put(kept, "gemQty", Integer(gemQty));
    Put(kept, "boostedSum", Integer(boosted));
    // Kept because TakeBoostOffer has no play from which to judge the clear again.
    Put(kept, "isStageCleared", Flag(isStageCleared));
    Put(player.belongings, "challengeBoostOffer", Object(std::move(kept)));

    Json::JsonArray afterValues;
    for (const Json::JsonValue& value : *challenges) {
        const Json::JsonObject* challenge = value.As<Json::JsonObject>();
        if (challenge != nullptr && isStar(*challenge)) {
            // All stars of a stage share one sum, so the same value is repeated once per star.
            afterValues.push_back(Integer(boosted));
        }
    }
    Json::JsonObject boost;
    Put(boost, "boostRate", Integer(boostRate));
    Put(boost, "gemQty", Integer(gemQty));
    Put(boost, "afterValueList", Json::JsonValue(std::move(afterValues)));
    Put(boost, "isPopup", Flag(flagAt(*offer, "isPopup")));
    Put(call.response, "challengeBoost", Object(std::move(boost)));
}

std::int64_t StageMapChallenges(Json::JsonObject& stageData, const Json::JsonObject& stage,
                                const Player& player, std::int64_t toldSum, bool isStageCleared,
                                bool isStageNewClear) {
    // Stars count as new when their target lies above `toldSum` and not above the sum. Told 800
    // with a sum of 1200, a star at 1000 is new; told 1200 with a sum of 300, the lower value is
    // used on both sides and none is.
    const std::int64_t sum = challengeSum(player, TextAt(stage, "stageId").value_or(""));
    // A sum told before that is above the record (a reset record) tells nothing as new.
    Put(stageData, "challengeList",
        Json::JsonValue(
            challengeList(stage, std::min(toldSum, sum), sum, isStageCleared, isStageNewClear)));
    return sum;
}

std::optional<BoostOffer> KeptBoostOffer(const Player& player) {
    const Json::JsonObject* kept = ObjectAt(player.belongings, "challengeBoostOffer");
    if (kept == nullptr) {
        return std::nullopt;
    }
    // Fields that do not read become empty texts, 0 or false, so an offer is returned whenever the
    // record exists.
    return BoostOffer{TextAt(*kept, "stagemapId").value_or(""),
                      TextAt(*kept, "stageId").value_or(""), IntegerAt(*kept, "gemQty").value_or(0),
                      IntegerAt(*kept, "boostedSum").value_or(0), flagAt(*kept, "isStageCleared")};
}

// Takes no payment itself: the caller must have charged `gemQty` first.
void TakeBoostOffer(Call& call, const BoostOffer& offer) {
    Player& player = *call.player;
    const Json::JsonObject* stage = PuzzleStage(call.fixtures, offer.stagemapId, offer.stageId);
    const std::int64_t before = challengeSum(player, offer.stageId);
    // Replaces the sum instead of adding to it, since `boostedSum` is already the total. `before`
    // has to be read ahead of this for the answer to show which stars the boost newly reached.
    setChallengeSum(player, offer.stageId, offer.boostedSum);
    // Removing the offer is what keeps one payment from being followed by a second boost of the
    // same play.
    dropBoostOffer(player);
    // The stage's clear was already told at the finish, so it is not new here. When the fixture no
    // longer has the stage, the list is empty but the sum is still raised.
    Put(call.response, "challengeList",
        Json::JsonValue(
            stage ? challengeList(*stage, before, offer.boostedSum, offer.isStageCleared, false)
                  : Json::JsonArray{}));
}

}  // namespace localserver
