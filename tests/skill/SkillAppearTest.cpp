/*
 * Checks what can be read back from an action record about the characters and bombs a skill
 * brings. Action JSON is turned into a typed record by convertFromActionParam, and the getters are
 * then asked with an action kind beside the record, because the kind also decides the answer. The
 * last test puts such a record into a SkillGameParam and looks at it through its base and derived
 * types.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Game/Skill/MainSkillParam.h"
#include "Scenes/Game/Skill/SkillParamUtility.h"

namespace Zavel::Scenes::Game::Skill {
namespace {

const std::string kTwoCharas =
    R"({"kind":"Chara","changeCharas":["c10","c11"],"baseScoreRate":50})";

TEST(SkillAppear, ChangeKindsListTheirCharactersAndRates) {
    struct Row {
        SkillAction kind;
        std::string json;
        std::vector<std::string> appear;
        int rate;  // of "c11"
    };
    // An action kind can list characters and still report rate 0 for them, as Gavra01 and Orlea01
    // do with the very JSON that gives Change 50. A repeated id stays repeated in the list, while
    // the kind Random or a missing changeCharas gives an empty list and rate 0.
    const std::vector<Row> rows = {
        {SkillAction::Change, kTwoCharas, {"c10", "c11"}, 50},
        {SkillAction::Gavra01, kTwoCharas, {"c10", "c11"}, 0},
        {SkillAction::Orlea01, kTwoCharas, {"c10", "c11"}, 0},
        {SkillAction::Vemara02, kTwoCharas, {"c10", "c11"}, 50},
        {SkillAction::Change,
         R"({"kind":"CharaRandom","changeCharas":["c11","c11"],"baseScoreRate":7})",
         {"c11", "c11"},
         7},
        {SkillAction::Change,
         R"({"kind":"Random","changeCharas":["c11"],"baseScoreRate":50})",
         {},
         0},
        {SkillAction::Change, R"({"kind":"Chara","baseScoreRate":50})", {}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        const auto record = SkillParamUtility::convertFromActionParam(row.kind, row.json);
        EXPECT_EQ(SkillParamUtility::getAppearCharaCardIdList(row.kind, record), row.appear);
        EXPECT_EQ(SkillParamUtility::getAppearCharaCardIdBaseScoreRate("c11", row.kind, record),
                  row.rate);
        // An id outside the list has rate 0, whatever baseScoreRate says.
        EXPECT_EQ(SkillParamUtility::getAppearCharaCardIdBaseScoreRate("c99", row.kind, record), 0);
    }
    // The same record under a kind that brings no characters.
    const auto change = SkillParamUtility::convertFromActionParam(SkillAction::Change, kTwoCharas);
    EXPECT_TRUE(SkillParamUtility::getAppearCharaCardIdList(SkillAction::Delete, change).empty());
}

TEST(SkillAppear, BombSkillsListTheirBomb) {
    const auto bomb = SkillParamUtility::convertFromActionParam(
        SkillAction::Bomb, R"({"bombParam":{"bombId":"bomb07"}})");
    EXPECT_EQ(SkillParamUtility::getAppearBombIdList(SkillAction::Bomb, bomb),
              std::vector<std::string>{"bomb07"});
    // Without a bombParam the list is empty, not a list holding one empty id.
    const auto noBomb = SkillParamUtility::convertFromActionParam(SkillAction::Bomb, "{}");
    EXPECT_TRUE(SkillParamUtility::getAppearBombIdList(SkillAction::Bomb, noBomb).empty());
}

TEST(SkillAppear, SubclassRecordsAnswerAsTheirBase) {
    MainSkillParam::SkillGameParam param;
    param.Init(120, SkillSelect::BlockAll, SkillSelectParamBlockBase{}, SkillAction::Davren02,
               SkillParamUtility::convertFromActionParam(SkillAction::Davren02,
                                                         R"({"kind":"Self","explosionNum":2})"));
    EXPECT_EQ(param.Cost(), 120);
    const auto* change = RecordAs<SkillActionParamChange>(param.ActionParam());
    // Stops the test here, before kind is read through a null pointer.
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->kind, SkillActionParamChange::EKind::Self);
    EXPECT_EQ(RecordAs<SkillActionParamChangeExplosion>(param.ActionParam())->explosionNum, 2);
    // Asking for an unrelated record type gives null, so RecordAs can be used to probe for a type.
    EXPECT_EQ(RecordAs<SkillActionParamDelete>(param.ActionParam()), nullptr);
    EXPECT_NE(RecordAs<SkillSelectParamBase>(param.SelectParam()), nullptr);

    // Replacing the selection drops the block record set by Init, so the base it answered to a
    // moment ago is now null.
    param.SelectParam(SkillSelectParamTransAnimation{});
    EXPECT_EQ(RecordAs<SkillSelectParamBlockBase>(param.SelectParam()), nullptr);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Skill
