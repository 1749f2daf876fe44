/*
 * Checks how a selection kind and its parameters pick the resource path of the scene skill
 * animation. Selection JSON is converted to a record, kind and record are turned into an optional
 * path, and a kind without such an animation gives no path at all.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Scenes/Game/Skill/SkillLoader.h"
#include "Scenes/Game/Skill/SkillParamUtility.h"

namespace Zavel::Scenes::Game::Skill {
namespace {

TEST(SkillLoader, SceneSkillAnimationsFollowTheSelection) {
    struct Row {
        SkillSelect kind;
        std::string json;
        std::optional<std::string> word;
    };
    // For BlockRandom, a radius list with 0 and 1.5 gives random_range, while a list with only 0,
    // or no list, gives random. BlockAnimation without a trackType falls back to vertical.
    const std::vector<Row> rows = {
        {SkillSelect::BlockAnimation, R"({"trackType":"Circle"})", "circle"},
        {SkillSelect::BlockAnimation, R"({})", "vertical"},
        {SkillSelect::BlockAnimation, R"({"trackType":"Horizontal"})", "horizon"},
        {SkillSelect::BlockRandom, R"({"selectRadius":{"num":[{"num":0,"prob":1}]}})", "random"},
        {SkillSelect::BlockRandom, R"({"selectRadius":{"num":[{"num":0,"prob":9},{"num":1.5}]}})",
         "random_range"},
        {SkillSelect::BlockRandom, R"({})", "random"},
        {SkillSelect::BlockNumber, R"({})", "random"},
        {SkillSelect::None, R"({})", "none"},
        {SkillSelect::BlockAll, R"({})", std::nullopt},
        {SkillSelect::BlockRandomSentence, R"({})", std::nullopt},
        {SkillSelect::TransAnimation, R"({})", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        const auto param = SkillParamUtility::convertFromSelectParam(row.kind, row.json);
        const auto path = SkillLoader::GetSceneSkillAnimationName(row.kind, param);
        // No word means no path. That differs from SkillSelect::None, which does have a path,
        // built from the word none.
        if (!row.word) {
            EXPECT_FALSE(path);
            continue;
        }
        // The word goes in twice, as folder and as file: circle gives
        // select_circle/skill_animation_circle.
        EXPECT_EQ(path, "InBuild/Scenes/Game/Skill/SceneSkillAnimation/select_" + *row.word +
                            "/skill_animation_" + *row.word);
    }
    EXPECT_FALSE(SkillLoader::GetSceneSkillAnimationName(static_cast<SkillSelect>(9),
                                                         SkillSelectParamBase{}));
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Skill
