// The stage map's mascot from the app's own templates, its loads handed over by the test, on an
// injected clock and beside stand-in stages: it comes only once its figure, the figure's dress
// and its clips have come, and not at all without its figure; its walk bobs with its clip and
// the jump's sound, its jump on the spot hops onto the stage itself and back, its jump to
// another stage falls onto it, and each stage is told when it arrives and leaves. A figure
// without the clips still moves, each reported no more than once.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Common/Utility/AnimationPlayer.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/StageMap/IStageMapFuboMediator.h"
#include "Scenes/StageMap/StageMapDataPack.h"
#include "Scenes/StageMap/StageMapFubo.h"
#include "Scenes/StageMap/StageMapTemplates.h"
#include "engine/core/scene_object.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/RecordingLoads.h"
#include "tests/framework/SoundFixture.h"
#include "tests/support/log_capture.h"

namespace Zavel::Scenes::StageMap {
namespace {

constexpr const char* kWalkCue = "zvl_se_menu_stagemap_stageopen_fubojump";
constexpr const char* kFigurePath =
    "Ids/FuboAnimation/Templates/stagemap_player_icon/stagemap_player_icon";

// The mascot's four clips, as their downloads hold them: each moves the figure whole.
constexpr const char* kClips = R"(clip stagemap_move
  length 0.4
  loop
  track . anchored
    key 0    0 0
    key 0.2  0 8
    key 0.4  0 0
clip stagemap_jump
  length 0.4
  track . anchored
    key 0    0 0
    key 0.2  0 30
    key 0.4  0 0
clip stagemap_fall
  length 0.4
  track . anchored
    key 0    0 120
    key 0.4  0 0
clip stagemap_jumpandfall
  length 0.4
  track . anchored
    key 0    0 0
    key 0.2  0 40
    key 0.4  0 0
)";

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
        RegisterStageMapTemplates(harness.GetRuntime().Templates());
        const std::string text = kClips;
        loads->clipBytes = std::make_shared<std::vector<std::uint8_t>>(text.begin(), text.end());
        layer = engine::SceneObject::Create("LayerFubo");
    }
    ~StageMapFuboTest() override { chrome_test::RecordingLoads::Uninstall(); }

    // Asked for, as the scene asks, wearing `card` and the icon `icon`; null until it comes.
    void AskForMascot(const std::string& card, const std::string& icon) {
        Zavel::Common::Network::Http::Protocol::StageMapInfoResponse answer;
        answer.currentCharaCardId = card;
        answer.profielIconId = icon;
        StageMapFubo::Create(stages, *layer,
                             std::make_shared<StageMapDataPack>(std::move(answer), std::nullopt),
                             &checker, [this](StageMapFubo& fubo) { made.push_back(&fubo); });
    }
    StageMapFubo* MakeMascot() {
        AskForMascot("", "");
        loads->ReleaseAll();
        if (made.size() != 1) {
            ADD_FAILURE() << "the mascot does not come";
            return nullptr;
        }
        made[0]->Initialize("a");
        return made[0].Get();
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
    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();
    engine::Ref<engine::SceneObject> layer;
    Zavel::Common::Utility::LoadChecker checker;
    std::vector<engine::Ref<StageMapFubo>> made;
    TwoStages stages;
};

TEST_F(StageMapFuboTest, TheMascotComesOnlyWithItsFigureDressedAndItsClips) {
    struct Case {
        const char* name;
        std::string missing;
        bool comes;
        std::vector<std::string> clips;
    };
    const std::vector<std::string> all{"stagemap_move", "stagemap_jump", "stagemap_fall",
                                       "stagemap_jumpandfall"};
    const std::vector<Case> cases{
        {"everything comes", "", true, all},
        {"a clip is missing",
         "Ids/FuboAnimation/Animations/stagemap_fall",
         true,
         {"stagemap_move", "stagemap_jump", "stagemap_jumpandfall"}},
        {"no figure", kFigurePath, false, {}},
        {"no mascot", "Scenes/StageMap/StageMapFubo/StageMapFubo", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        made.clear();
        loads->missing = {c.missing};
        TestSupport::LogCapture log;
        AskForMascot("c07", "");
        // Handed over last first: each load's own loads join the list as it arrives.
        while (!loads->pending.empty()) {
            EXPECT_TRUE(made.empty()) << "before " << loads->pending.back().path;
            EXPECT_FALSE(checker.IsFinish());
            loads->Release(loads->pending.size() - 1);
        }
        EXPECT_TRUE(checker.IsFinish());
        ASSERT_EQ(made.size(), c.comes ? 1u : 0u);
        if (!c.comes) {
            harness.StepFrames(1);
            EXPECT_EQ(layer->ChildCount(), 0u) << "no mascot is left standing";
            const auto warnings = log.Texts(engine::LogType::Warning);
            EXPECT_LE(
                std::count(warnings.begin(), warnings.end(), "the stage map mascot has no figure"),
                1);
            continue;
        }
        StageMapFubo& fubo = *made[0];
        EXPECT_EQ(fubo.Owner().Parent(), layer.Get());
        ASSERT_NE(fubo.figure, nullptr);
        EXPECT_EQ(fubo.figure->Parent(), &fubo.Owner());
        EXPECT_EQ(fubo.figure->Name(), StageMapFubo::kFigureTemplateId);
        EXPECT_EQ(fubo.figure->Find("fubo")->GetComponent<engine::Image>()->GetSprite()->name,
                  "Ids/Block/c07/cha_block_c07_v00");
        for (const auto& panel : {fubo.leftPanel, fubo.rightPanel}) {
            ASSERT_NE(panel, nullptr);
            const auto* icon = panel->Find("ProfileIcon")->GetComponent<engine::Image>();
            EXPECT_TRUE(icon->Enabled()) << panel->Name();
            EXPECT_EQ(icon->GetSprite()->name, "Ids/ProfileIcon/p_icon_other_0000");
        }
        for (const std::string& clip : all) {
            const bool wanted = std::find(c.clips.begin(), c.clips.end(), clip) != c.clips.end();
            EXPECT_EQ(fubo.animationPlayer->HasClip(clip), wanted) << clip;
        }
        engine::SceneObject::Destroy(&fubo.Owner());
        harness.StepFrames(1);
    }
}

TEST_F(StageMapFuboTest, TheWalkBobsAndEachJumpHopsOrFallsByItsClip) {
    StageMapFubo* fubo = MakeMascot();
    ASSERT_NE(fubo, nullptr);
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
    ASSERT_NE(fubo, nullptr);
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
