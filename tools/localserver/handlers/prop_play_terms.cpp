/*
 * Adds up the skill bonuses of a start answer's three prop sets and turns them into upper bounds
 * for the play. The main and sub skill of each set go through AddSkill, which reads the skill's
 * own JSON text and adds to one shared Sums. PropPlayTermsOf then clamps and rounds the totals.
 * Integer sums saturate instead of wrapping, and a missing set or skill adds nothing.
 */
#include "tools/localserver/handlers/prop_play_terms.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "src/Common/Json/JsonException.h"
#include "tools/localserver/handlers/saturating.h"
#include "tools/localserver/json_text.h"

namespace localserver {
namespace {

// A number of either JSON kind; none for any other.
std::optional<double> NumberAt(const Json::JsonObject& object, std::string_view key) {
    const Json::JsonValue* value = object.Find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (const double* real = value->As<double>()) {
        return *real;
    }
    if (const std::int64_t* whole = value->As<std::int64_t>()) {
        return static_cast<double>(*whole);
    }
    return std::nullopt;
}

// Clamps each entry by itself, so a negative bonus cannot lower what other skills add.
std::int64_t Positive(const Json::JsonObject& param, std::string_view key) {
    return std::max<std::int64_t>(IntegerAt(param, key).value_or(0), 0);
}

// Seconds stay fractional until all are added: 0.4 and 0.4 make 0.8, rounded up once to 1, not
// twice to 2.
struct Sums {
    std::int64_t startCombo = 0;
    double startSeconds = 0;
    std::int64_t blockBonus = 0;
    std::int64_t comboBonus = 0;
};

void AddSkill(const Json::JsonObject* skill, Sums& sums) {
    if (skill == nullptr) {
        return;
    }
    const std::string type = TextAt(*skill, "skillType").value_or("");
    Json::JsonObject param;
    try {
        param = ReadJsonObject(TextAt(*skill, "paramJson").value_or(""));
    } catch (const Json::JsonException&) {
        return;
    }
    // Signs are kept here and clamped only after summing, so 5 and -2 give 3. The same holds for
    // the seconds.
    if (type == "StartComboNumBonus") {
        sums.startCombo =
            SaturatingAdd(sums.startCombo, IntegerAt(param, "startComboNumBonus").value_or(0));
    } else if (type == "StartTimeBonus") {
        const double seconds = NumberAt(param, "startTimeBonus").value_or(0);
        // One infinite or NaN value would spoil the whole sum, so it counts as 0.
        sums.startSeconds += std::isfinite(seconds) ? seconds : 0;
    } else if (type == "BlockScoreBonus" || type == "BlockScoreBonusOnUpperExpSize" ||
               type == "BlockScoreBonusOnUnderExpSize") {
        // The explosion-size conditions are not tested: each bonus counts in full, since the
        // result is a maximum.
        sums.blockBonus = SaturatingAdd(sums.blockBonus, Positive(param, "blockScoreBonus"));
    } else if (type == "FeverBlockScoreBonus") {
        sums.blockBonus = SaturatingAdd(sums.blockBonus, Positive(param, "feverBlockScoreBonus"));
    } else if (type == "ComboScoreBonus") {
        sums.comboBonus = SaturatingAdd(sums.comboBonus, Positive(param, "comboScoreBonus"));
    }
}

}  // namespace

PropPlayTerms PropPlayTermsOf(const Json::JsonObject& startAnswer) {
    Sums sums;
    for (const char* key : {"propSkillSet1", "propSkillSet2", "propSkillSet3"}) {
        if (const Json::JsonObject* set = ObjectAt(startAnswer, key)) {
            AddSkill(ObjectAt(*set, "main"), sums);
            AddSkill(ObjectAt(*set, "sub"), sums);
        }
    }
    PropPlayTerms terms;
    terms.startCombo = std::max<std::int64_t>(sums.startCombo, 0);
    // The play's time stops at 99 seconds, so a larger bonus adds no more than that.
    terms.startSeconds =
        sums.startSeconds > 0
            ? static_cast<std::int64_t>(std::ceil(std::min(sums.startSeconds, 99.0)))
            : 0;
    // 1000 stands for no bonus. Bonuses of 200 and 100 give 1200 times 1100, which is 1320000, or
    // a rate of 1320.
    const std::int64_t block = SaturatingAdd(1000, sums.blockBonus);
    const std::int64_t combo = SaturatingAdd(1000, sums.comboBonus);
    const std::int64_t product = SaturatingMultiply(block, combo);
    // Rounds up, so the bound is not cut below the product: 1201 times 1101 is 1322301 and gives
    // 1323. Testing the remainder avoids adding to a product that may already be saturated.
    terms.scoreRate = product / 1000 + (product % 1000 > 0 ? 1 : 0);
    return terms;
}

}  // namespace localserver
