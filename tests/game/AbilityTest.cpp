/*
 * Checks how ability data travels from a kind name and a JSON text to a typed record, and from
 * there to the sums a play reads or the text a player sees. ParseAbilityType turns the name into a
 * kind, ConvertFromAbilityParam reads the JSON for that kind, and SetAbility stores the record
 * with its kind at an index. The getters of GameAbilityParams then add up matching entries. Bad
 * names and bad JSON surface as AbilityParamError from the first two steps. The display test also
 * needs its message texts merged into the shared MasterManager beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Json/OrderedMap.h"
#include "Common/Master/MasterManager.h"
#include "Scenes/Game/PropItem/AbilityParamUtility.h"
#include "Scenes/Game/PropItem/AbilityParams.h"
#include "Scenes/Game/PropItem/GameAbilityParams.h"

namespace {

using namespace Zavel::Scenes::Game::PropItem;

// The abilities of a play from (kind name, JSON) pairs, as the scene builds them.
GameAbilityParams abilitiesOf(const std::vector<std::pair<const char*, const char*>>& skills) {
    GameAbilityParams params;
    // Every entry starts empty after Init; the loop then fills each index once, so the order of
    // the pairs is kept.
    params.Init(static_cast<int>(skills.size()));
    for (std::size_t i = 0; i < skills.size(); ++i) {
        // An unknown kind name throws here, before anything is stored for that pair.
        const AbilityType type = AbilityParamUtility::ParseAbilityType(skills[i].first);
        params.SetAbility(static_cast<int>(i), type,
                          AbilityParamUtility::ConvertFromAbilityParam(type, skills[i].second));
    }
    return params;
}

// The value shown is not always the number in the JSON. The score bonuses count tenths of a
// percent, so 15 shows as 1.5 and 3 as 0.3, while the gauge bonuses are whole percents and 20
// stays 20.
TEST(AbilityTest, EveryKindReadsItsRecordWithItsUnitAndShownValue) {
    struct Row {
        const char* kind;
        const char* json;
        AbilityParamUnit unit;
        float shown;
    };
    // Where a record has two fields, one is shown: ForceLastBonus shows its block count 4 rather
    // than the flag 1, and the explosion-size kinds show the score bonus, 50 as 5.0, rather than
    // the size limit.
    const std::vector<Row> rows = {
        {"FeverTimeBonus", R"({"feverTimeBonus":1.5})", AbilityParamUnit::Second, 1.5f},
        {"UsePointBonus", R"({"usePointBonus":30})", AbilityParamUnit::None, 30.0f},
        {"StartTimeBonus", R"({"startTimeBonus":4})", AbilityParamUnit::Second, 4.0f},
        {"StartCharaSkillGaugeBonus", R"({"startCharaSkillGaugeBonus":20})",
         AbilityParamUnit::Percent, 20.0f},
        {"StartSceneSkillGaugeBonus", R"({"startSceneSkillGaugeBonus":25})",
         AbilityParamUnit::Percent, 25.0f},
        {"StartFeverGaugeBonus", R"({"startFeverGaugeBonus":50})", AbilityParamUnit::Percent,
         50.0f},
        {"StartComboNumBonus", R"({"startComboNumBonus":3})", AbilityParamUnit::None, 3.0f},
        {"ForceLastBonus", R"({"forceLastBonus":1,"lastBonusBlockNum":4})",
         AbilityParamUnit::Number, 4.0f},
        {"FirstReplenishAllSizeBonus", R"({"bonusSize":6})", AbilityParamUnit::Size, 6.0f},
        {"FirstReplenishCharaSizeBonus", R"({"bonusSize":2})", AbilityParamUnit::Size, 2.0f},
        {"BlockScoreBonus", R"({"blockScoreBonus":15})", AbilityParamUnit::Percent, 1.5f},
        {"ComboScoreBonus", R"({"comboScoreBonus":120})", AbilityParamUnit::Percent, 12.0f},
        {"FeverBlockScoreBonus", R"({"feverBlockScoreBonus":3})", AbilityParamUnit::Percent, 0.3f},
        {"SkillGaugeBonusOnExplosion", R"({"skillGaugeBonusOnExplosion":10})",
         AbilityParamUnit::Percent, 10.0f},
        {"FeverGaugeBonusOnExplosion", R"({"feverGaugeBonusOnExplosion":40})",
         AbilityParamUnit::Percent, 40.0f},
        {"BlockScoreBonusOnUpperExpSize", R"({"upperExplosionSize":12,"blockScoreBonus":50})",
         AbilityParamUnit::Percent, 5.0f},
        {"BlockScoreBonusOnUnderExpSize", R"({"underExplosionSize":8,"blockScoreBonus":25})",
         AbilityParamUnit::Percent, 2.5f},
        // Absent keys keep the record's zero; unknown keys are ignored.
        {"UsePointBonus", R"({"other":1})", AbilityParamUnit::None, 0.0f},
    };
    // Seventeen kinds plus the extra UsePointBonus row with an absent key make 18; a row lost or
    // added by accident stops the test here.
    ASSERT_EQ(rows.size(), 18u);
    for (const auto& row : rows) {
        const AbilityType type = AbilityParamUtility::ParseAbilityType(row.kind);
        const auto param = AbilityParamUtility::ConvertFromAbilityParam(type, row.json);
        // This has to be an ASSERT, because the next two lines dereference the record.
        ASSERT_NE(param, nullptr) << row.kind;
        EXPECT_EQ(param->GetParamUnit(), row.unit) << row.kind;
        // Values such as 0.3 have no exact binary form, so the comparison allows for float
        // rounding.
        EXPECT_FLOAT_EQ(param->GetParamUnitValue(), row.shown) << row.kind;
    }
}

TEST(AbilityTest, SumsAddEveryEntryOfTheirKindOnly) {
    const GameAbilityParams params = abilitiesOf({
        {"FeverTimeBonus", R"({"feverTimeBonus":1.5})"},
        {"BlockScoreBonus", R"({"blockScoreBonus":15})"},
        {"FeverTimeBonus", R"({"feverTimeBonus":1.5})"},
        {"ForceLastBonus", R"({"forceLastBonus":0,"lastBonusBlockNum":3})"},
        {"BlockScoreBonusOnUpperExpSize", R"({"upperExplosionSize":12,"blockScoreBonus":50})"},
        {"StartComboNumBonus", R"({"startComboNumBonus":0})"},
    });
    // Two fever props make a 10 s fever last 13 s.
    EXPECT_FLOAT_EQ(10.0f + params.GetFeverTimeBonus(), 13.0f);
    // The sum stays in raw tenths of a percent. The 50 of the BlockScoreBonusOnUpperExpSize entry
    // is left out although its JSON field has the same name, because it belongs to another kind.
    EXPECT_EQ(params.GetBlockScoreBonus(), 15);
    // A zero force does not force the last bonus but still adds its blocks.
    EXPECT_EQ(params.GetForceLastBonus(), 0);
    EXPECT_EQ(params.GetLastBonusBlockNum(), 3);
    EXPECT_EQ(params.GetStartComboNumBonus(), 0);
    // No ComboScoreBonus was given, so its sum is zero rather than an error.
    EXPECT_EQ(params.GetComboScoreBonus(), 0);
    // The kinds without a sum are read by class.
    int uppers = 0;
    for (const auto& entry : params.GameParams()) {
        // GetParam returns null when the record is of another class, so the walk over all six
        // entries finds the single matching one. Extra holds the size limit, 12 here, apart from
        // the bonus value.
        if (const auto* upper = entry.GetParam<AbilityParamBlockScoreBonusOnUpperExpSize>()) {
            EXPECT_EQ(upper->Extra(), 12);
            ++uppers;
        }
        EXPECT_EQ(entry.GetParam<AbilityParamBlockScoreBonusOnUnderExpSize>(), nullptr);
    }
    EXPECT_EQ(uppers, 1);
}

TEST(AbilityTest, NoPropsOrEmptyEntriesAddNothing) {
    GameAbilityParams params;
    // Four entries are made and one is filled, so the getters must pass over three that hold no
    // record.
    params.Init(4);
    // Entry 1 claims a kind its record is not of; the others stay empty.
    params.SetAbility(1, AbilityType::BlockScoreBonus,
                      AbilityParamUtility::ConvertFromAbilityParam(AbilityType::ComboScoreBonus,
                                                                   R"({"comboScoreBonus":9})"));
    EXPECT_FLOAT_EQ(params.GetFeverTimeBonus(), 0.0f);
    EXPECT_FLOAT_EQ(params.GetStartTimeBonus(), 0.0f);
    // The mismatched entry counts for neither sum: not for BlockScoreBonus, which its kind claims,
    // nor for ComboScoreBonus, which its record is.
    EXPECT_EQ(params.GetBlockScoreBonus(), 0);
    EXPECT_EQ(params.GetComboScoreBonus(), 0);
    // Even without a call to Init, a sum over no entries is zero.
    EXPECT_EQ(GameAbilityParams{}.GetSkillGaugeBonusOnExplosion(), 0);
}

TEST(AbilityTest, UnreadableStartDataIsAClearError) {
    struct Row {
        const char* kind;
        const char* json;
        const char* message;  // part of the error's text
    };
    // The first two rows fail as unknown names. "17" and "-1" are numerals, so they get past the
    // name lookup and fail because no conversion exists for that number. The rest name real kinds
    // with JSON that is cut short, empty, of the wrong field type, or not an object at the root;
    // their message carries the kind's number, such as 10 for BlockScoreBonus.
    const std::vector<Row> rows = {
        {"SpeedBonus", "{}", "unknown ability type name. [SpeedBonus]"},
        {"", "{}", "unknown ability type name. []"},
        {"17", "{}", "no program convert ability param. [abilityType:17]"},
        {"-1", "{}", "no program convert ability param. [abilityType:-1]"},
        {"FeverTimeBonus", "{", "ability param json error. [abilityType:0]"},
        {"FeverTimeBonus", "", "ability param json error. [abilityType:0]"},
        {"BlockScoreBonus", R"({"blockScoreBonus":"lots"})",
         "ability param json error. [abilityType:10]"},
        {"BlockScoreBonus", "[]", "ability param json error. [abilityType:10]"},
        {"StartTimeBonus", "null", "ability param json error. [abilityType:2]"},
    };
    for (const auto& row : rows) {
        try {
            // Both calls share one try block, since a row may fail in either of them.
            const AbilityType type = AbilityParamUtility::ParseAbilityType(row.kind);
            AbilityParamUtility::ConvertFromAbilityParam(type, row.json);
            // Reached only when neither call threw; the failure is recorded and the remaining rows
            // still run.
            ADD_FAILURE() << "no error for " << row.kind << " " << row.json;
        } catch (const AbilityParamError& e) {
            // The expected text is searched for inside the message, so the error may say more
            // around it. An exception of another type is not caught here and fails the test.
            EXPECT_NE(std::string(e.what()).find(row.message), std::string::npos)
                << row.kind << " " << row.json << ": " << e.what();
        }
    }
    // A digit string naming a kind reads as that kind.
    EXPECT_EQ(AbilityParamUtility::ParseAbilityType("10"), AbilityType::BlockScoreBonus);
}

TEST(AbilityTest, DisplayTextPutsTheShownValueInTheUnitMessage) {
    Zavel::Common::Json::OrderedMap<std::string, std::string> texts;
    // The unit picks the message and {0} takes the shown value: 0001 serves Second, 0002 Percent,
    // 0003 Number and 0005 None.
    texts.Set("G_prop_enhance_skill_msg_0001", "{0}秒");
    texts.Set("G_prop_enhance_skill_msg_0002", "{0}%");
    texts.Set("G_prop_enhance_skill_msg_0003", "{0}個");
    texts.Set("G_prop_enhance_skill_msg_0005", "+{0");
    // The texts go into a shared instance and have to be there before the first display call; this
    // test does not take them out again.
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(texts);
    struct Row {
        const char* kind;
        const char* json;
        const char* text;
    };
    // Values pass through the same scaling as GetParamUnitValue, so 15 becomes "1.5%". A whole
    // number is written without decimals: 2 gives "2秒", not "2.0秒".
    const std::vector<Row> rows = {
        {"BlockScoreBonus", R"({"blockScoreBonus":15})", "1.5%"},
        {"FeverBlockScoreBonus", R"({"feverBlockScoreBonus":3})", "0.3%"},
        {"FeverTimeBonus", R"({"feverTimeBonus":2})", "2秒"},
        {"ForceLastBonus", R"({"forceLastBonus":1,"lastBonusBlockNum":5})", "5個"},
        // A server text with a stray brace is shown as written.
        {"StartComboNumBonus", R"({"startComboNumBonus":2})", "+{0"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(AbilityParamBase::GetDisplaySkillParamText(row.kind, row.json), row.text)
            << row.kind;
    }
    // An unknown kind throws here as well, instead of giving an empty text.
    EXPECT_THROW(AbilityParamBase::GetDisplaySkillParamText("Nothing", "{}"), AbilityParamError);
}

}  // namespace
