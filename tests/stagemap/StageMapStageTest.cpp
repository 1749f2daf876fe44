// One stage's looks from its record: the star-get plays the newly got stars' effects and
// sounds and turns them got, and turns a newly opened stage open (or it would stay closed for
// the whole visit), and the unlock label
// follows the unlock whose parameter names the stage in its second field.
#include <gtest/gtest.h>

#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/ChromeClips.h"
#include "Scenes/StageMap/StageMapStage.h"
#include "engine/core/scene_object.h"
#include "engine/testing/harness.h"
#include "tests/framework/SoundFixture.h"

namespace Zavel::Scenes::StageMap {
namespace {

using Zavel::Common::Master::Data::StageChallengeMaster;
using Zavel::Common::Network::Http::Protocol::StageMapInfoResponse;
using StageData = StageMapStage::StageData;

StageData::StageChallengeData Star(bool isCleard, bool isNewClear) {
    StageData::StageChallengeData challenge;
    challenge.stageChallengeMaster.emplace();
    challenge.stageChallengeMaster->challengeType = StageChallengeMaster::ChallengeType::star;
    challenge.isCleard = isCleard;
    challenge.isNewClear = isNewClear;
    return challenge;
}

class StageMapStageTest : public framework_test::SoundSetUp, public ::testing::Test {
protected:
    StageMapStageTest() {
        harness.GetRuntime().Scenes().Register(0, "Bare", [] {});
        harness.Boot();
        for (int i = 1; i <= 3; ++i) {
            const std::string cue = "zvl_se_menu_stage_star" + std::to_string(i);
            sheets->downloaded["Sounds/" + cue] = framework_test::OneCueSheet(cue, 0.1);
        }
    }

    // A stage object with both looks, the two unlock labels and three star effects.
    StageMapStage* MakeStage() {
        auto* root = engine::SceneObject::Create("Stage");
        auto* stage = root->AddComponent<StageMapStage>();
        stage->normalObject = engine::SceneObject::Create("Normal", root);
        stage->disableObject = engine::SceneObject::Create("Disable", root);
        stage->unlockNormalObject = engine::SceneObject::Create("UnlockNormal", root);
        stage->unlockDisableObject = engine::SceneObject::Create("UnlockDisable", root);
        for (auto& effect : stage->starEffectAnimationPlayerList) {
            auto* player = engine::SceneObject::Create("StarEffect", root)
                               ->AddComponent<Zavel::Common::Animation::AnimationPlayer>();
            player->SetAutoPlay(false);
            player->AddClip("Default", Common::ChromeClip("StageMapStarGet"));
            effect = player;
        }
        return stage;
    }
    static std::vector<bool> EffectsShown(const StageMapStage& stage) {
        std::vector<bool> shown;
        for (const auto& effect : stage.starEffectAnimationPlayerList) {
            shown.push_back(effect->Owner().ActiveSelf());
        }
        return shown;
    }
    static StageData Data(const char* stageId) {
        StageData data;
        data.stageMaster.emplace();
        data.stageMaster->stageId = stageId;
        data.challengeList.emplace();
        data.isShow = true;
        return data;
    }

    engine::testing::Harness harness;
};

TEST_F(StageMapStageTest, TheStarGetShowsTheSecondStarAndANewlyOpenedStageOpen) {
    StageData data = Data("a");
    data.isOpen = true;
    data.isNewOpen = true;
    data.isNewClear = true;
    *data.challengeList = {Star(true, false), Star(true, true), Star(false, false)};
    StageMapStage* stage = MakeStage();
    stage->Initialize(data, StageMapInfoResponse{}, nullptr, nullptr);
    EXPECT_FALSE(stage->IsOpenLook()) << "newly opened: closed until it opens";
    EXPECT_EQ(stage->StarsGot(), (std::vector<bool>{true, false, false}))
        << "the new star shows not got until its effect";
    EXPECT_EQ(EffectsShown(*stage), (std::vector<bool>{false, false, false}));
    ASSERT_TRUE(stage->IsStatusChangeWait());
    stage->StartTask(stage->PlayStarGetAnimation());
    harness.StepFrames(3);
    EXPECT_EQ(EffectsShown(*stage), (std::vector<bool>{false, true, false}))
        << "only the new star's effect plays";
    EXPECT_EQ(stage->StarsGot(), (std::vector<bool>{true, false, false})) << "while it plays";
    harness.StepFrames(60);
    EXPECT_EQ(EffectsShown(*stage), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(stage->StarsGot(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Starts(),
              (std::vector<std::string>{"Sounds/zvl_se_menu_stage_star2/zvl_se_menu_stage_star2"}))
        << "the second star's cue";
    EXPECT_FALSE(stage->IsStatusChangeWait());
    EXPECT_TRUE(stage->IsOpenLook()) << "told as known, so it must look open";
    EXPECT_FALSE(stage->Data().isNewOpen);
}

TEST_F(StageMapStageTest, TheUnlockLabelNamesTheStageInTheSecondField) {
    struct Case {
        const char* name;
        const char* parameter;
        bool isCleared;
        bool shown;
    };
    const Case cases[] = {
        {"the second field", "stage_clear,a", false, true},
        {"a third field after it", "stage_clear,a,5", false, true},
        {"the first field only", "a", false, false},
        {"another stage", "stage_clear,b", false, false},
        {"a cleared stage", "stage_clear,a", true, false},
    };
    for (const Case& c : cases) {
        StageMapInfoResponse response;
        response.stageMapUnlockMasterList.emplace();
        response.stageMapUnlockMasterList->push_back({"unlock_1", "system", c.parameter, "name"});
        StageData data = Data("a");
        data.isOpen = true;
        data.isCleared = c.isCleared;
        StageMapStage* stage = MakeStage();
        stage->Initialize(data, response, nullptr, nullptr);
        EXPECT_EQ(stage->IsUnlockLabelShown(), c.shown) << c.name;
    }
}

}  // namespace
}  // namespace Zavel::Scenes::StageMap
