// The stage map's mascot from the app's own template, on an injected clock and beside stand-in
// stages: its walk bobs with its clip and the jump's sound, its jump on the spot hops onto the
// stage itself and back, its jump to another stage falls onto it, and each stage is told when
// it arrives and leaves. A template without the clips still moves, each reported no more than
// once.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/StageMap/IStageMapFuboMediator.h"
#include "Scenes/StageMap/StageMapFubo.h"
#include "Scenes/StageMap/StageMapTemplates.h"
#include "engine/core/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/testing/harness.h"
#include "engine/ui/rect_transform.h"
#include "tests/framework/SoundFixture.h"
#include "tests/support/log_capture.h"

namespace Zavel::Scenes::StageMap {
namespace {

constexpr const char* kWalkCue = "zvl_se_menu_stagemap_stageopen_fubojump";

// Two stages, the mascot standing 70 above each; what the stages are told, in order.
class TwoStages : public IStageMapFuboMediator {
public:
    std::optional<engine::Vec2> GetOnLayerPosition(const std::string& stageId) const override {
        const auto it = places.find(stageId);
        return it == places.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<engine::Vec2> GetOnLayerFuboPosition(const std::string& stageId) const override {
        const auto at = GetOnLayerPosition(stageId);
        return at ? std::optional(engine::Vec2{at->x, at->y + 70}) : std::nullopt;
    }
    void EnterFubo(const std::string& stageId) override { told.push_back("enter " + stageId); }
    void OutOfFubo(const std::string& stageId) override { told.push_back("out " + stageId); }

    std::map<std::string, engine::Vec2> places{{"a", {0, 0}}, {"b", {200, 300}}};
    std::vector<std::string> told;
};

class StageMapFuboTest : public framework_test::SoundSetUp, public ::testing::Test {
protected:
    StageMapFuboTest() {
        harness.GetRuntime().Scenes().Register(0, "Bare", [] {});
        harness.Boot();
        sheets->downloaded[std::string("Sounds/") + kWalkCue] =
            framework_test::OneCueSheet(kWalkCue, 0.1);
        RegisterStageMapTemplates(templates);
    }

    StageMapFubo* MakeMascot() {
        auto* fubo = templates.Instantiate<StageMapFubo>(Common::Dialog::AssetPath(
            Common::Dialog::AssetBundleItem::Scenes__StageMap__StageMapFubo__StageMapFubo));
        fubo->Initialize(stages, "a", "", "");
        return fubo;
    }
    static engine::Vec2 At(const StageMapFubo& fubo) {
        return engine::RectTransform::Of(fubo.Owner()).AnchoredPosition();
    }
    static engine::Vec2 FigureAt(const StageMapFubo& fubo) {
        return engine::RectTransform::Of(*fubo.figure).AnchoredPosition();
    }
    // Frames of 1/60 s until `seconds` have passed on the clock.
    void StepSeconds(double seconds) { harness.StepFrames(static_cast<int>(seconds * 60 + 0.5)); }

    engine::testing::Harness harness;
    engine::TemplateRegistry templates;
    TwoStages stages;
};

TEST_F(StageMapFuboTest, TheWalkBobsAndEachJumpHopsOrFallsByItsClip) {
    StageMapFubo* fubo = MakeMascot();
    ASSERT_NE(fubo->animationPlayer, nullptr);
    EXPECT_EQ(At(*fubo), (engine::Vec2{0, 70}));

    // The walk to b: the stage left is told at once, the clip bobs the figure, the sound plays.
    fubo->StartTask(fubo->WalkTo("b"));
    StepSeconds(0.1);
    EXPECT_EQ(stages.told, std::vector<std::string>{"out a"});
    EXPECT_TRUE(fubo->animationPlayer->IsPlay());
    EXPECT_GT(FigureAt(*fubo).y, 1.0f) << "bobbing under the mascot";
    EXPECT_EQ(Starts(),
              (std::vector<std::string>{std::string("Sounds/") + kWalkCue + "/" + kWalkCue}));
    StepSeconds(0.4);
    EXPECT_GT(At(*fubo).x, 20.0f);
    EXPECT_LT(At(*fubo).x, 180.0f) << "half way";
    StepSeconds(0.6);
    EXPECT_EQ(stages.told, (std::vector<std::string>{"out a", "enter b"}));
    EXPECT_EQ(At(*fubo), (engine::Vec2{200, 370}));
    EXPECT_FALSE(fubo->animationPlayer->IsPlay()) << "the walk's end stops the bob";
    EXPECT_EQ(FigureAt(*fubo), (engine::Vec2{0, 0}));
    EXPECT_EQ(fubo->StageId(), "b");

    // On the spot: half way onto the stage itself at the hop's top, then back; nobody is told.
    fubo->StartTask(fubo->JumpTo("b"));
    StepSeconds(0.2);
    EXPECT_NEAR(At(*fubo).y, 335, 6);
    EXPECT_NEAR(FigureAt(*fubo).y, 40, 6);
    StepSeconds(0.3);
    EXPECT_EQ(At(*fubo), (engine::Vec2{200, 370}));
    EXPECT_EQ(stages.told.size(), 2u);

    // To a: put on the stage, falling onto it from above, then at its stand point.
    fubo->StartTask(fubo->JumpTo("a"));
    harness.StepFrames(2);
    EXPECT_EQ(stages.told.back(), "out b");
    EXPECT_EQ(At(*fubo), (engine::Vec2{0, 0}));
    EXPECT_GT(FigureAt(*fubo).y, 90.0f) << "high above the stage";
    StepSeconds(0.5);
    EXPECT_EQ(stages.told, (std::vector<std::string>{"out a", "enter b", "out b", "enter a"}));
    EXPECT_EQ(At(*fubo), (engine::Vec2{0, 70}));
    EXPECT_EQ(FigureAt(*fubo), (engine::Vec2{0, 0}));

    // A stop mid-walk ends the bob and stands the figure in its place; the walk goes on.
    fubo->StartTask(fubo->WalkTo("b"));
    StepSeconds(0.1);
    ASSERT_TRUE(fubo->animationPlayer->IsPlay());
    fubo->StopFuboAnimation();
    EXPECT_FALSE(fubo->animationPlayer->IsPlay());
    EXPECT_EQ(FigureAt(*fubo), (engine::Vec2{0, 0}));
    StepSeconds(1.0);
    EXPECT_EQ(At(*fubo), (engine::Vec2{200, 370}));
}

TEST_F(StageMapFuboTest, AMascotWithoutItsClipsStillGoesAndReportsEachOnce) {
    TestSupport::LogCapture log;
    StageMapFubo* fubo = MakeMascot();
    fubo->animationPlayer = nullptr;
    fubo->StartTask(fubo->WalkTo("b"));
    StepSeconds(1.1);
    EXPECT_EQ(At(*fubo), (engine::Vec2{200, 370}));
    fubo->StartTask(fubo->JumpTo("b"));
    StepSeconds(StageMapFubo::kJumpSeconds + 0.1);
    EXPECT_EQ(At(*fubo), (engine::Vec2{200, 370}));
    for (const char* stageId : {"a", "b", "a"}) {
        fubo->StartTask(fubo->JumpTo(stageId));
        harness.StepFrames(2);
    }
    EXPECT_EQ(At(*fubo), (engine::Vec2{0, 70}));
    EXPECT_EQ(stages.told, (std::vector<std::string>{"out a", "enter b", "out b", "enter a",
                                                     "out a", "enter b", "out b", "enter a"}));
    // Reported once a process: an earlier run in this one may have told them already.
    const std::vector<std::string> warnings = log.Texts(engine::LogType::Warning);
    for (const char* clip : {"stagemap_move", "stagemap_jumpandfall", "stagemap_fall"}) {
        const std::string report = std::string("the stage map mascot has no clip ") + clip;
        EXPECT_LE(std::count(warnings.begin(), warnings.end(), report), 1) << clip;
    }
}

}  // namespace
}  // namespace Zavel::Scenes::StageMap
