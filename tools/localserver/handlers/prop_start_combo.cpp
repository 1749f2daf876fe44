/*
 * Adds up the bonuses of up to six skills, the main and sub of three sets, counting a missing set
 * or skill as 0.
 */
#include "tools/localserver/handlers/prop_start_combo.h"

#include <algorithm>

#include "src/Common/Json/JsonException.h"
#include "tools/localserver/handlers/saturating.h"
#include "tools/localserver/json_text.h"

namespace localserver {
namespace {

std::int64_t SkillStartCombo(const Json::JsonObject* skill) {
    if (skill == nullptr || TextAt(*skill, "skillType").value_or("") != "StartComboNumBonus") {
        return 0;
    }
    try {
        // The parameter is JSON text held in a string field, so it needs a parse of its own.
        const Json::JsonObject param = ReadJsonObject(TextAt(*skill, "paramJson").value_or(""));
        return IntegerAt(param, "startComboNumBonus").value_or(0);
    } catch (const Json::JsonException&) {
        return 0;  // a parameter the play cannot read adds nothing there either
    }
}

}  // namespace

std::int64_t PropStartCombo(const Json::JsonObject& startAnswer) {
    std::int64_t sum = 0;
    for (const char* key : {"propSkillSet1", "propSkillSet2", "propSkillSet3"}) {
        if (const Json::JsonObject* set = ObjectAt(startAnswer, key)) {
            sum = SaturatingAdd(sum, SkillStartCombo(ObjectAt(*set, "main")));
            sum = SaturatingAdd(sum, SkillStartCombo(ObjectAt(*set, "sub")));
        }
    }
    // Cut off at 0 only after summing, so a negative bonus can still lower the others: 5 and -2
    // give 3, while 2 and -5 give 0.
    return std::max<std::int64_t>(sum, 0);
}

}  // namespace localserver
