// The area map's scroll in the app against the local server, walked by touches at screen
// points: the arrival brings each new map into view, a drag moves the map and a fling glides
// on within its ends, the newest-map button scrolls back to the newest map, a second finger
// never zooms, and the scale is kept across a reload.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Frame/AreaMapFrame.h"
#include "Scenes/AreaMap/Implement/Hierarchy/StageMapIcon/AreaMapStageMapIcon.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Setting/SettingSceneController.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/rect_transform.h"
#include "tests/areamap/AreaMapAppFixture.h"
#include "tests/support/expect_pixel.h"

namespace Zavel::Scenes::AreaMap {
namespace {

using Zavel::TestSupport::ExpectPixel;

constexpr engine::Color kIconPlate{0.95f, 0.9f, 0.75f, 1};
// Two stacked maps of the second building above and the character-stage icon below make the map
// 589.3 points taller than the screen at the default scale: the content may stand 294.67 above or
// below the middle.
constexpr float kVerticalReach = 294.67f;

class AreaMapScrollTest : public AreaMapAppFixture {
protected:
    AreaMapScrollTest() : AreaMapAppFixture("area_map_scroll") {}
    ~AreaMapScrollTest() override {
        AreaMapScroll::pinchScaleCurrent = AreaMapScroll::pinchScaleDefault;
    }

    // A player whose first map is cleared: the second building's two maps stand far above it.
    void ArriveWithTheSecondBuildingOpen() {
        PlayerAt(Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress::completed);
        ASSERT_NO_FATAL_FAILURE(ClearStage("stage_001_01", 20000));
        ASSERT_NO_FATAL_FAILURE(ClearStage("stage_001_02", 20000));
        ASSERT_NO_FATAL_FAILURE(BringTheStandardSetHome());
        Tap(kTitleScreen);
        ASSERT_TRUE(PumpUntilSceneOpen(Scenes::SceneBuildIndex::AreaMap));
    }
    static engine::Vec2 Content() { return Scroll().scrollArea->AnchoredPosition(); }
    static float Scale() { return Scroll().scrollArea->Owner().GetTransform().LocalScale().x; }
    // The plate of a map's icon where the map shows it now.
    static engine::Vec2 IconAt(const std::string& stageMapId) {
        for (auto* icon : Scroll().field->GetComponentsInChildren<AreaMapStageMapIcon>()) {
            if (icon->StageMapIconData().stageMapId == stageMapId) {
                return ScreenCentreOf(*icon->Owner().Find("NormalImage"));
            }
        }
        ADD_FAILURE() << stageMapId << " has no icon";
        return {};
    }
    // A finger moved `by` in `steps` frames; it rests `holdFrames` before it lifts.
    void Drag(engine::Vec2 from, engine::Vec2 by, int steps, int holdFrames) {
        harness.TouchDown(0, from);
        harness.StepFrames(1);
        for (int step = 1; step <= steps; ++step) {
            const float part = static_cast<float>(step) / static_cast<float>(steps);
            harness.TouchMove(0, {from.x + by.x * part, from.y + by.y * part});
            harness.StepFrames(1);
        }
        harness.StepFrames(holdFrames);
        harness.TouchUp(0, from + by);
        harness.StepFrames(1);
    }
};

TEST_F(AreaMapScrollTest, TheMapScrollsToNewMapsFollowsADragGlidesOnAndReturnsToTheNewest) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveWithTheSecondBuildingOpen());

    // The three new maps open one after another, each once the view has scrolled to it: from
    // the first map at the foot of the map to the newest at its top.
    float firstDialogContent = 0;
    for (int map = 0; map < 3; ++map) {
        SCOPED_TRACE(map);
        ASSERT_TRUE(StepAtPaceUntil([] { return DialogCount() > 0; }, 600));
        if (map == 0) {
            firstDialogContent = Content().y;
            const engine::Vec2 first = IconAt("stagemap_001");
            EXPECT_GT(first.y, 0);
            EXPECT_LT(first.y, 1136);
        }
        EXPECT_FLOAT_EQ(Scale(), AreaMapScroll::pinchScaleDefault);
        Tap(kOk);
    }
    ASSERT_NO_FATAL_FAILURE(FinishTheArrival());
    // Both buildings opened before the maps, one after the other, each with its own sound.
    const auto first = StartsOf("zvl_se_menu_buildopen_building_001");
    const auto second = StartsOf("zvl_se_menu_buildopen_building_002");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_GT(second[0] - first[0], 60) << "a scroll and an opening apart";
    const float newestContent = Content().y;
    EXPECT_NEAR(firstDialogContent, kVerticalReach, 1) << "the first map, at the foot";
    EXPECT_NEAR(newestContent, -kVerticalReach, 1) << "the newest map, at the top";
    const engine::Vec2 newest = IconAt("stagemap_902");
    EXPECT_GT(newest.y, 0);
    EXPECT_LT(newest.y, 1136);
    ExpectPixel(backend, newest, kIconPlate);

    // A slow drag that ends at rest moves the map with the finger from the drag threshold
    // (20 pixels, the first step) on, and no farther.
    Drag({320, 300}, {0, 400}, 20, 45);
    harness.StepFrames(30);
    EXPECT_NEAR(Content().y, newestContent + 380, 2);
    EXPECT_NEAR(IconAt("stagemap_902").y, newest.y + 380, 2);
    ExpectPixel(backend, IconAt("stagemap_901"), kIconPlate);

    // A quick one lifted in motion glides on, and comes to rest within the map's ends.
    Drag({320, 700}, {0, -160}, 4, 0);
    const float released = Content().y;
    harness.StepFrames(10);
    EXPECT_LT(Content().y, released - 20) << "the fling carries on after the release";
    harness.StepFrames(300);
    EXPECT_GE(Content().y, -kVerticalReach - 0.5f);
    EXPECT_LE(Content().y, kVerticalReach + 0.5f);

    // The newest-map button scrolls back to the newest map in a second.
    auto* frame = engine::SceneObject::FindFirstActive<AreaMapFrame>();
    ASSERT_NE(frame, nullptr);
    Tap(ScreenCentreOf(frame->curStageButton->Owner()));
    harness.StepFrames(120);
    EXPECT_NEAR(Content().y, newestContent, 1);
    ExpectPixel(backend, IconAt("stagemap_902"), kIconPlate);
}

TEST_F(AreaMapScrollTest, ASecondFingerNeverZoomsAndTheScaleOutlivesAReload) {
    ASSERT_NO_FATAL_FAILURE(ArriveHomeWithTheStandardSet());
    ASSERT_TRUE(StepAtPaceUntil([] { return DialogCount() > 0; }, 600));
    Tap(kOk);
    ASSERT_NO_FATAL_FAILURE(FinishTheArrival());
    EXPECT_FLOAT_EQ(Scale(), AreaMapScroll::pinchScaleDefault);

    // The game sees one finger: a second one that comes down and spreads from the first
    // neither zooms nor makes a gesture of the drag.
    harness.TouchDown(0, {540, 300});
    harness.TouchDown(1, {600, 700});
    harness.StepFrames(1);
    for (int step = 1; step <= 10; ++step) {
        const float spread = 12.0f * static_cast<float>(step);
        harness.TouchMove(0, {540 - spread, 300});
        harness.TouchMove(1, {600, 700 + spread});
        harness.StepFrames(1);
    }
    EXPECT_EQ(Scroll().CurrentTapState(), AreaMapScroll::TapState::single);
    EXPECT_FLOAT_EQ(Scale(), AreaMapScroll::pinchScaleDefault) << "no zoom";
    harness.TouchUp(1, {600, 820});
    harness.TouchUp(0, {420, 300});
    harness.StepFrames(kReleaseFrames);
    EXPECT_EQ(Scroll().CurrentTapState(), AreaMapScroll::TapState::none);
    EXPECT_FLOAT_EQ(Scale(), AreaMapScroll::pinchScaleDefault);

    // The scale in force is the process's: the next area map starts at it.
    AreaMapScroll::pinchScaleCurrent = 0.6f;
    Tap(ScreenCentreOf(OutsideRow()->settingButton->Owner()));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::Setting));
    auto* settings = engine::SceneObject::FindFirstActive<Setting::SettingSceneController>();
    ASSERT_NE(settings, nullptr);
    Tap(ScreenCentreOf(settings->footer->leftButton->Owner()));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::AreaMap));
    ASSERT_TRUE(Pump([] { return OutsideRow() != nullptr; })) << "nothing new";
    EXPECT_FLOAT_EQ(Scale(), 0.6f);
}

TEST_F(AreaMapScrollTest, AnEmptyAreaAndAScrollToTheMiddle) {
    ASSERT_NO_FATAL_FAILURE(ArriveHomeWithTheStandardSet());
    ASSERT_TRUE(StepAtPaceUntil([] { return DialogCount() > 0; }, 600));
    Tap(kOk);
    ASSERT_NO_FATAL_FAILURE(FinishTheArrival());
    AreaMapScroll& scroll = Scroll();

    // The empty area at the origin: the margins alone, at the largest scale of 1.5.
    scroll.SetScrollArea(engine::Rect{});
    EXPECT_NEAR(scroll.scrollArea->SizeDelta().x, 533.33f, 0.01f);
    EXPECT_NEAR(scroll.scrollArea->SizeDelta().y, 946.67f, 0.01f);
    const engine::Vec3 field = scroll.field->GetTransform().LocalPosition();
    EXPECT_EQ((engine::Vec2{field.x, field.y}), (engine::Vec2{0, 0}));

    // A scroll of no time to the field's middle puts the content at the middle at the next
    // frame, and then ends.
    scroll.SetScrollArea(engine::Rect{-300, -200, 500, 900});
    const engine::TaskHandle task =
        scroll.StartTask(scroll.ScrollTo(scroll.FieldCenterPosition(), 0));
    harness.StepFrames(1);
    EXPECT_EQ(scroll.scrollArea->AnchoredPosition(), (engine::Vec2{0, 0}));
    harness.StepFrames(1);
    EXPECT_FALSE(task.IsRunning());
}

}  // namespace
}  // namespace Zavel::Scenes::AreaMap
