/*
 * Pins down how the JSON of skill actions and selections becomes typed records: the defaults for
 * absent fields, the record class behind each kind, the accepted spellings of enum values and the
 * input that is refused. Action and Select are the way in for nearly all cases; they pass a kind
 * and a text to SkillParamUtility and return a variant, which the tests open with std::get or
 * std::get_if. Bad input must surface as SkillParamException, whereas records read directly
 * through JsonConverter throw JsonException. One test carries the records on into a board to show
 * what an omitted field does there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Common/Json/JsonConverter.h"
#include "Common/Json/JsonException.h"
#include "Scenes/Game/Blocks/BlockGameParam.h"
#include "Scenes/Game/Skill/SkillParamUtility.h"
#include "tests/board/TinyTuning.h"

namespace Zavel::Scenes::Game::Skill {
namespace {

using Blocks::EBlockTarget;

SkillActionRecord Action(SkillAction kind, const std::string& json) {
    return SkillParamUtility::convertFromActionParam(kind, json);
}
SkillSelectRecord Select(SkillSelect kind, const std::string& json) {
    return SkillParamUtility::convertFromSelectParam(kind, json);
}

// Omitted fields keep the initial values of their own record class, and these differ between
// classes: skillTime is 3 for Replenish but 0 for JustBlockCount, and skillGaugeUpRate is 1/6
// against 1. Changing a default changes each skill whose JSON leaves that field out.
TEST(SkillParamJson, EmptyObjectsGiveTheRecordDefaults) {
    const auto del = Action(SkillAction::Delete, "{}");
    const auto* deleteParam = std::get_if<SkillActionParamDelete>(&del);
    ASSERT_NE(deleteParam, nullptr);
    EXPECT_EQ(deleteParam->scoreType, GameScoreType::Normal);
    EXPECT_FALSE(deleteParam->replenishBonusSize);
    // GetNum accepts the unset value and yields 0, so a caller need not test for it first.
    EXPECT_EQ(SkillParamBase::GetNum(deleteParam->replenishBonusSize), 0);

    const auto orlea = Action(SkillAction::Orlea01, "{}");
    const auto* replenish = std::get_if<SkillActionParamChangeReplenish>(&orlea);
    ASSERT_NE(replenish, nullptr);
    EXPECT_EQ(replenish->replenishBlocNum, 10);
    EXPECT_EQ(replenish->replenishBlockSize, 1);
    EXPECT_FLOAT_EQ(replenish->splitAngle, 60.0f);
    EXPECT_FLOAT_EQ(replenish->skillGaugeUpRatioDelete, 1.0f / 6.0f);
    EXPECT_FLOAT_EQ(replenish->skillGaugeUpRatioChain, 1.0f / 6.0f);

    const auto timed = Action(SkillAction::Replenish, "{}");
    const auto* replenishParam = std::get_if<SkillActionParamReplenish>(&timed);
    ASSERT_NE(replenishParam, nullptr);
    EXPECT_FLOAT_EQ(replenishParam->skillTime, 3.0f);
    EXPECT_FLOAT_EQ(replenishParam->skillGaugeUpRate, 1.0f / 6.0f);
    EXPECT_FLOAT_EQ(replenishParam->blockVanishDistance, 3.0f);
    EXPECT_FALSE(replenishParam->isBlockExplode);

    const auto just = Action(SkillAction::JustBlockCount, "{}");
    const auto* justParam = std::get_if<SkillActionParamJustBlockCount>(&just);
    ASSERT_NE(justParam, nullptr);
    EXPECT_FLOAT_EQ(justParam->skillTime, 0.0f);
    EXPECT_FLOAT_EQ(justParam->skillGaugeUpRate, 1.0f);
    EXPECT_FLOAT_EQ(justParam->blockVanishDistance, 3.0f);
    EXPECT_EQ(justParam->kind, SkillActionParamChange::EKind::None);

    const auto passive = Action(SkillAction::PassiveReplenishBonus, "{}");
    const auto* passiveParam = std::get_if<SkillActionParamPassiveReplenishBonus>(&passive);
    ASSERT_NE(passiveParam, nullptr);
    // Minus one cannot be mistaken for a real index, since 0 would already be one.
    EXPECT_EQ(passiveParam->replenishMainCharaIndexProb, -1);
    EXPECT_FALSE(passiveParam->isAlways);
}

// The board subtracts these in seconds, so a buff that names only its distance rate or its
// size leaves the deletion interval and the explosion wait as they are.
TEST(SkillParamJson, ABuffThatLeavesOutItsWaitTakesNothingOff) {
    const auto chain = Action(SkillAction::PassiveChainBuff, R"({"chainDistRate":1.2})");
    const auto explosion = Action(SkillAction::PassiveExplosionBuff, R"({"addExplosionSize":2})");
    const auto tuning = Blocks::TinyTuning::Make();
    Blocks::BlockGameParam board;
    board.Init(tuning.managerParam);
    // Both waits are read before any passive applies, as the base for the comparisons below.
    const float interval = board.DeleteInterval();
    const float wait = board.ExplosionWait();
    SkillPassiveInfo info;
    info.ChainParams = {std::get<SkillActionParamPassiveChainBuff>(chain)};
    info.ExplosionParams = {std::get<SkillActionParamPassiveExplosionBuff>(explosion)};
    board.SkillPassiveInfoChanged(info);
    EXPECT_FLOAT_EQ(board.DeleteInterval(), interval);
    EXPECT_FLOAT_EQ(board.ExplosionWait(), wait);

    const auto given = Action(SkillAction::PassiveChainBuff, R"({"deleteIntervalRate":0.02})");
    // Only the chain entry is replaced; the explosion buff from above stays in info and is passed
    // to the board again.
    info.ChainParams = {std::get<SkillActionParamPassiveChainBuff>(given)};
    board.SkillPassiveInfoChanged(info);
    // The value is taken off as seconds despite being called a rate: an interval of 0.10 would
    // become 0.08, not 2 percent of itself.
    EXPECT_FLOAT_EQ(board.DeleteInterval(), interval - 0.02f) << "a given rate still applies";
}

TEST(SkillParamJson, EveryKindReadsTheRecordClassItNames) {
    struct Row {
        SkillAction kind;
        std::size_t index;  // of the record class in SkillActionRecord
    };
    // Wrapping a default record in the variant yields the position of its class, so the table
    // stays right when the variant's alternatives are reordered.
    auto index = [](auto record) { return SkillActionRecord{record}.index(); };
    const std::vector<Row> rows = {
        {SkillAction::Absorb, index(SkillActionParamBase{})},
        {SkillAction::Quessa01, index(SkillActionParamBase{})},
        {SkillAction::Tivna01, index(SkillActionParamChange{})},
        {SkillAction::Gavra01, index(SkillActionParamChange{})},
        {SkillAction::Wenra02, index(SkillActionParamRandom{})},
        {SkillAction::Ilvy01, index(SkillActionParamChangeDelete{})},
        {SkillAction::Vemara02, index(SkillActionParamChangeChain{})},
        {SkillAction::Tarvo01, index(SkillActionParamDeleteCreate{})},
        {SkillAction::Davren02, index(SkillActionParamChangeExplosion{})},
        {SkillAction::PassiveExplosionBuff, index(SkillActionParamPassiveExplosionBuff{})},
    };
    for (const Row& row : rows) {
        // Comparing positions checks which class was chosen without naming it in the loop; the
        // kind's number is printed because the index alone would not tell which row failed.
        EXPECT_EQ(Action(row.kind, "{}").index(), row.index) << static_cast<int>(row.kind);
    }
    EXPECT_TRUE(
        std::holds_alternative<SkillSelectParamBlockBase>(Select(SkillSelect::BlockAll, "{}")));
    EXPECT_TRUE(std::holds_alternative<SkillSelectParamBase>(Select(SkillSelect::None, "{}")));
}

// Skill JSON takes a name, a digit text naming a value, or names of a flag set joined by
// commas; anything else is refused before a strategy or an action could switch on it.
TEST(SkillParamJson, EnumFieldsTakeNamesDigitTextsAndFlagSets) {
    // A field that the JSON leaves out is expected as 0. In rows with reads set to false the two
    // numbers are not looked at.
    struct Row {
        std::string json;
        bool reads;
        int blockTarget;
        int trackType;
    };
    // The flags add up as bits: Boss is 2, "Chara, Boss" is 3, so Chara is 1, and Bomb with Chest
    // supplies the remaining 12 of 13. The space after a comma is optional, but an empty part
    // between commas is refused. Digit texts may combine flags, as "5" does, while "16" lies
    // beyond the sum of 15. The text 4294967297 is 2^32 + 1, which cut to 32 bits would be 1, so
    // the range has to be checked before narrowing.
    const std::vector<Row> rows = {
        {R"({"blockTarget":"Chara, Boss"})", true, 3, 0},
        {R"({"blockTarget":"Chara,Bomb,Chest"})", true, 13, 0},
        {R"({"blockTarget":"Boss"})", true, 2, 0},
        {R"({"blockTarget":"5"})", true, 5, 0},
        {R"({"blockTarget":"0"})", true, 0, 0},
        {R"({"trackType":"Circle"})", true, 0, 2},
        {R"({"trackType":"1"})", true, 0, 1},
        {R"({"blockTarget":3})", false, 0, 0},     // a JSON number
        {R"({"blockTarget":"16"})", false, 0, 0},  // a bit no flag names
        {R"({"blockTarget":"Chara, Dragon"})", false, 0, 0},
        {R"({"blockTarget":"Chara,,Boss"})", false, 0, 0},
        {R"({"blockTarget":""})", false, 0, 0},
        {R"({"trackType":"circle"})", false, 0, 0},      // case matters
        {R"({"trackType":"3"})", false, 0, 0},           // no such value
        {R"({"trackType":"4294967297"})", false, 0, 0},  // would wrap onto Horizontal
        {R"({"trackType":"-1"})", false, 0, 0},
        {R"({"trackType":"Vertical,Circle"})", false, 0, 0},  // not a flag set
        {R"({"trackType":1})", false, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        if (!row.reads) {
            EXPECT_THROW(Select(SkillSelect::BlockAnimation, row.json), SkillParamException);
            // A refused row has no record to open, so the checks below must be skipped.
            continue;
        }
        const auto record = Select(SkillSelect::BlockAnimation, row.json);
        const auto& param = std::get<SkillSelectParamBlockAnimation>(record);
        EXPECT_EQ(static_cast<int>(param.blockTarget), row.blockTarget);
        EXPECT_EQ(static_cast<int>(param.trackType), row.trackType);
    }
}

// The wider enum spellings have to reach records inside a record too. The bomb's fields use a
// digit text, a flag list and a plain name side by side, so a nested reader that took names only
// would throw here.
TEST(SkillParamJson, NestedRecordsReadLikeTheirSkillRecord) {
    const auto record =
        Action(SkillAction::Bomb, R"({"bombParam":{"bombId":"bomb01","bombType":"1",)"
                                  R"("bombTarget":"Bomb, Chest","deleteSE":"Damage","radius":2.5,)"
                                  R"("power":4,"scoreType":"101"}})");
    const auto& bomb = std::get<SkillActionParamBomb>(record);
    ASSERT_TRUE(bomb.bombParam);
    EXPECT_EQ(bomb.bombParam->BombType(), Blocks::EBombType::Size);
    // Bomb and Chest together, the same 12 that the flag rows of the previous test add to Chara.
    EXPECT_EQ(static_cast<int>(bomb.bombParam->BombTarget()), 12);
    EXPECT_EQ(bomb.bombParam->DeleteSE(), Blocks::EDeleteSE::Damage);
    EXPECT_EQ(bomb.bombParam->ScoreType(), GameScoreType::SkillDelete02);

    const auto sorted =
        Select(SkillSelect::BlockRandom,
               R"({"sortSize":"ascending","priorityInfo":{"categries":["a"],"prob":5}})");
    const auto& random = std::get<SkillSelectParamBlockRandom>(sorted);
    EXPECT_EQ(random.sortSize, Blocks::BlockList::ESort::ascending);
    ASSERT_TRUE(random.priorityInfo);
    EXPECT_EQ(random.priorityInfo->prob, 5);
    // The enumerator is written in lower case and the match is exact, so a capital letter is
    // enough to be refused.
    EXPECT_THROW(Select(SkillSelect::BlockRandom, R"({"sortSize":"Ascending"})"),
                 SkillParamException);
}

// The records outside the skills read as before: one member name, nothing else.
TEST(SkillParamJson, OtherRecordsStillReadNamesOnly) {
    using Zavel::Common::Json::JsonConverter;
    using Zavel::Common::Json::JsonException;
    EXPECT_EQ(
        JsonConverter::FromJson<Blocks::BlockBombParam>(R"({"bombType":"Change"})")->BombType(),
        Blocks::EBombType::Change);
    // Skill JSON accepts a digit text and a comma list; the plain converter must refuse both.
    // Widening it for everyone would let such spellings into records that never took them.
    EXPECT_THROW(JsonConverter::FromJson<Blocks::BlockBombParam>(R"({"bombType":"2"})"),
                 JsonException);
    EXPECT_THROW(JsonConverter::FromJson<Blocks::BlockBombParam>(R"({"bombTarget":"Chara, Boss"})"),
                 JsonException);
}

TEST(SkillParamJson, UnknownKeysAreIgnoredAndWrongTypesRefused) {
    // The unknown key comes first and holds an array, so the reader has to step over the whole
    // value and still find scoreType after it.
    const auto record =
        Action(SkillAction::Delete, R"({"noSuchKey":[1,2],"scoreType":"SkillDelete10"})");
    EXPECT_EQ(std::get<SkillActionParamDelete>(record).scoreType, GameScoreType::SkillDelete10);

    // Unknown keys are skipped, so a wrong type is only noticed under a key that the record has;
    // the rows with a key therefore use fields of the passive replenish record. The first three
    // fail earlier, as empty text, an unclosed object and a null where an object is needed. The
    // number 99999999999 is a valid JSON integer but exceeds the 32-bit maximum of 2147483647.
    const std::vector<std::string> broken = {
        "",
        "{",
        "null",
        R"({"isAlways":1})",
        R"({"skillTime":"fast"})",
        R"({"replenishBonusSize":{"num":[{"num":"x","prob":1}]}})",
        R"({"replenishBonusSize":[1,2]})",
        R"({"replenishBonusSize":{"num":[{"num":99999999999,"prob":1}]}})",
    };
    for (const std::string& json : broken) {
        SCOPED_TRACE(json);
        EXPECT_THROW(Action(SkillAction::PassiveReplenishBonus, json), SkillParamException);
    }
}

TEST(SkillParamJson, KindsComeFromNamesOrDigitTextsOfDefinedValues) {
    struct Row {
        std::string name;
        int action;  // -1: refused
    };
    // The rows sit on the edges of two ranges of defined values: 19 is accepted and 20 refused,
    // 999 refused and 1000 accepted, 1006 accepted and 1007 refused. The text 4294967296 is 2^32,
    // which cut to 32 bits would turn into 0 and pass as Delete.
    const std::vector<Row> rows = {
        {"Delete", 0},      {"Davren02", 19}, {"PassiveExplosionBuff", 1006},
        {"12", 12},         {"1000", 1000},   {"20", -1},
        {"999", -1},        {"1007", -1},     {"delete", -1},
        {"Unknown", -1},    {"", -1},         {"-1", -1},
        {"4294967296", -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.action < 0) {
            EXPECT_THROW(SkillParamUtility::ActionFromName(row.name), SkillParamException);
        } else {
            EXPECT_EQ(static_cast<int>(SkillParamUtility::ActionFromName(row.name)), row.action);
        }
    }
    EXPECT_EQ(SkillParamUtility::SelectFromName("TransAnimation"), SkillSelect::TransAnimation);
    // Six is the highest select value accepted here; seven is the first one refused.
    EXPECT_EQ(SkillParamUtility::SelectFromName("6"), SkillSelect::None);
    EXPECT_THROW(SkillParamUtility::SelectFromName("7"), SkillParamException);
}

TEST(SkillParamJson, ValuesOutsideTheKindsAreRefusedWithTheirNumber) {
    try {
        // The cast gets past the name lookup, so the conversion itself has to refuse the value;
        // 500 falls in the gap between the two ranges of actions.
        Action(static_cast<SkillAction>(500), "{}");
        // Reached only if nothing was thrown. FAIL also returns from the test, so the select half
        // below would not run.
        FAIL() << "an undefined action converted";
    } catch (const SkillParamException& error) {
        // The whole text is compared, number included, so rewording the message breaks this test.
        EXPECT_STREQ(error.what(), "no program convert skill action param. [actionType:500]");
    }
    try {
        Select(static_cast<SkillSelect>(7), "{}");
        FAIL() << "an undefined select converted";
    } catch (const SkillParamException& error) {
        EXPECT_STREQ(error.what(), "no program convert skill select param. [selectType:7]");
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Skill
