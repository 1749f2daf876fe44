/*
 * Checks how the animation template and movie bytes of a skill are found on disk, kept and handed
 * out by SkillPlayAssets. One test reads the shipped content directory; the other builds a small
 * faulty tree in the temporary directory and counts the logged errors. Character skills are looked
 * up by image id and scene card skills by their selection, so the two helper functions fill in
 * just the fields that tell these cases apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Scenes/Game/Skill/SkillAnimationBase.h"
#include "Scenes/Game/Skill/SkillPlayAssets.h"
#include "engine/core/scene_object.h"
#include "engine/storage/app_paths.h"
#include "engine/testing/harness.h"
#include "tests/support/log_capture.h"

namespace Zavel::Scenes::Game::Skill {
namespace {

namespace fs = std::filesystem;

SkillInfo::Param CharaSkill(const std::string& imageId) {
    SkillInfo::Param param;
    param.charaIndex = 0;
    param.imageId = imageId;
    return param;
}

// The record passed along is a block random one whatever the select argument says, so the tests
// can vary the selection without building a matching record.
SkillInfo::Param SceneCardSkill(int sceneCardIndex, SkillSelect select) {
    SkillInfo::Param param;
    param.sceneCardIndex = sceneCardIndex;
    param.skillParam.Init(1, select, SkillSelectParamBlockRandom{}, SkillAction::Delete,
                          SkillActionParamDelete{});
    return param;
}

TEST(SkillPlayAssetsTest, TheShippedCardsAnimationAndItsMoviesAreRead) {
    engine::testing::Harness h;
    auto* holder = engine::SceneObject::Create("Holder");
    SkillPlayAssets assets(engine::AppPaths::ContentDirectory() / "skill", *holder);

    const SkillAnimationBase* three = assets.Animation(CharaSkill("chara_justblock"));
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->MovieCount(), 3);
    // Comparing the addresses of the transforms proves that the template's direct parent is the
    // holder itself, so destroying the holder takes the template along.
    EXPECT_EQ(&three->Owner().Parent()->GetTransform(), &holder->GetTransform())
        << "the template goes with its holder";
    const SkillMovie::MovieData movies = assets.MovieData();
    for (int i = 0; i < 3; ++i) {
        const auto* bytes = movies(SkillMovie::MoviePath("chara_justblock", 3, i));
        ASSERT_NE(bytes, nullptr) << i;
        EXPECT_FALSE(bytes->empty());
    }
    // A count of 1 asks for the path without a number, while this card's movies are stored under
    // _00 to _02, so nothing is found.
    EXPECT_EQ(movies(SkillMovie::MoviePath("chara_justblock", 1, 0)), nullptr);
    // The same pointer comes back, so the second request did not build another template.
    EXPECT_EQ(assets.Animation(CharaSkill("chara_justblock")), three) << "read once a play";

    // A scene card's animation is its selection's shared one; a selection without one has none.
    const SkillAnimationBase* random =
        assets.Animation(SceneCardSkill(0, SkillSelect::BlockRandom));
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(random->Owner().Name(), "skill_animation_random");
    EXPECT_EQ(assets.Animation(SceneCardSkill(1, SkillSelect::BlockAll)), nullptr);
    engine::SceneObject::Destroy(holder);
}

TEST(SkillPlayAssetsTest, AMissingOrFaultyAnimationIsReportedOnceNamingItsFile) {
    engine::testing::Harness h;
    const fs::path root = fs::temp_directory_path() / "skill_play_assets_test";
    // Clears what an interrupted earlier run may have left, which could otherwise change the
    // result.
    fs::remove_all(root);
    const fs::path faulty = root / "Ids/CharaCard/broken/SkillAnimation";
    fs::create_directories(faulty);
    // A text where a number belongs makes the file faulty. The stream is a temporary, so it is
    // closed and its content written by the end of this statement, before the assets read it.
    std::ofstream(faulty / "skill_animation_broken.json") << R"({"movieCount": "two"})";
    std::ofstream(faulty / "skill_animation_broken.anim") << "";
    auto* holder = engine::SceneObject::Create("Holder");
    SkillPlayAssets assets(root, *holder);
    TestSupport::LogCapture log;

    struct Row {
        SkillInfo::Param first;
        SkillInfo::Param second;  // the same file again
        const char* file;
    };
    const Row rows[] = {
        {CharaSkill("absent"), CharaSkill("absent"), "skill_animation_absent.json"},
        {CharaSkill("broken"), CharaSkill("broken"), "skill_animation_broken.json"},
        {SceneCardSkill(0, SkillSelect::None), SceneCardSkill(1, SkillSelect::None),
         "skill_animation_none.json"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        // Drops the errors of the previous row, so that the count of one covers this row's two
        // requests alone.
        log.Clear();
        EXPECT_EQ(assets.Animation(row.first), nullptr);
        EXPECT_EQ(assets.Animation(row.second), nullptr);
        const auto errors = log.Texts(engine::LogType::Error);
        // Has to stop the test on a mismatch, because errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(row.file), std::string::npos) << errors[0];
    }
    engine::SceneObject::Destroy(holder);
    fs::remove_all(root);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Skill
