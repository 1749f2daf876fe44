// One stage's looks from its record: the star-get turns the newly got stars got and a newly
// opened stage open (or it would stay closed for the whole visit), and the unlock label
// follows the unlock whose parameter names the stage in its second field.
#include <gtest/gtest.h>

#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "Scenes/StageMap/StageMapStage.h"
#include "engine/core/scene_object.h"
#include "engine/testing/harness.h"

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

class StageMapStageTest : public ::testing::Test {
protected:
    StageMapStageTest() {
        harness.GetRuntime().Scenes().Register(0, "Bare", [] {});
        harness.Boot();
    }

    // A stage object with both looks and the two unlock labels.
    StageMapStage* MakeStage() {
        auto* root = engine::SceneObject::Create("Stage");
        auto* stage = root->AddComponent<StageMapStage>();
        stage->normalObject = engine::SceneObject::Create("Normal", root);
        stage->disableObject = engine::SceneObject::Create("Disable", root);
        stage->unlockNormalObject = engine::SceneObject::Create("UnlockNormal", root);
        stage->unlockDisableObject = engine::SceneObject::Create("UnlockDisable", root);
        return stage;
    }
    static StageData Data(const char* stageId) {
        StageData data;
        data.stageMaster.emplace();
        data.stageMaster->stageId = stageId;
        data.challengeList.emplace();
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
    stage->Initialize(data, StageMapInfoResponse{}, nullptr);
    EXPECT_FALSE(stage->IsOpenLook()) << "newly opened: closed until it opens";
    EXPECT_EQ(stage->StarsGot(), (std::vector<bool>{true, false, false}))
        << "the new star shows not got until its effect";
    ASSERT_TRUE(stage->IsStatusChangeWait());
    stage->StartTask(stage->PlayStarGetAnimation());
    harness.StepFrames(60);
    EXPECT_EQ(stage->StarsGot(), (std::vector<bool>{true, true, false}));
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
        stage->Initialize(data, response, nullptr);
        EXPECT_EQ(stage->IsUnlockLabelShown(), c.shown) << c.name;
    }
}

}  // namespace
}  // namespace Zavel::Scenes::StageMap
