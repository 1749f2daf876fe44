// The area map's buildings in the app against the local server, walked by taps at screen
// points: a new building stays invisible until it has opened, first in the arrival, with its
// own sound after its wait, before the new map's icon and its road name; a locked one does not
// widen the map and names its key map when tapped; an open one does nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Scenes/AreaMap/Implement/Hierarchy/Building/AreaMapBuilding.h"
#include "Scenes/AreaMap/Implement/Hierarchy/RoadName/AreaMapRoadName.h"
#include "engine/core/time.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/rect_transform.h"
#include "tests/areamap/AreaMapAppFixture.h"
#include "tests/support/expect_pixel.h"

namespace Zavel::Scenes::AreaMap {
namespace {

// The template's opened and locked walls.
constexpr engine::Color kOpened{0.8f, 0.62f, 0.42f, 1};
constexpr engine::Color kLocked{0.5f, 0.5f, 0.52f, 1};

using AreaMapBuildingStatus =
    Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse::AreaMapBuildingStatus;

class AreaMapBuildingTest : public AreaMapAppFixture {
protected:
    AreaMapBuildingTest() : AreaMapAppFixture("area_map_building") {}

    static AreaMapBuilding* Building(const std::string& id) {
        for (auto* building : Scroll().field->GetComponentsInChildren<AreaMapBuilding>()) {
            if (building->BuildingDta().areaMapBuildingId == id) {
                return building;
            }
        }
        return nullptr;
    }
};

TEST_F(AreaMapBuildingTest, ANewBuildingOpensFirstAndALockedOneNamesItsKeyMap) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHomeWithTheStandardSet());
    AreaMapBuilding* first = Building("building_001");
    AreaMapBuilding* locked = Building("building_002");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(first->BuildingDta().areaMapBuildingStatus, AreaMapBuildingStatus::new_open);
    EXPECT_FALSE(first->IsImageShown()) << "invisible until its opening";
    EXPECT_TRUE(locked->IsImageShown());
    // The first building, the first map and the character-stage icon make the map; the locked
    // one stands outside it.
    const engine::Vec2 size = Scroll().scrollArea->SizeDelta();
    EXPECT_NEAR(size.x, 430 + 533.33f, 0.01f);
    EXPECT_NEAR(size.y, 230 + 946.67f, 0.01f);

    // The opening: its animation, then its sound half a second in (its `playOpenSeWait`), the
    // map's icons out of view meanwhile; the building shows at the animation's end.
    ASSERT_TRUE(
        harness.StepUntil([&] { return first->Owner().Find("OpenAnimation") != nullptr; }, 600));
    const std::int64_t animationFrame = engine::Time::FrameCount();
    EXPECT_FALSE(first->IsImageShown());
    auto* icons = Scroll().field->Find("LayerStageMapIcon");
    EXPECT_FALSE(icons->ActiveSelf()) << "the icons wait for the buildings";
    EXPECT_EQ(DialogCount(), 0u);
    ASSERT_TRUE(harness.StepUntil([&] { return first->IsImageShown(); }, 120));
    EXPECT_EQ(first->Owner().Find("OpenAnimation"), nullptr) << "the animation is gone";
    const auto sounds = StartsOf("zvl_se_menu_buildopen_building_001");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_NEAR(static_cast<double>(sounds[0] - animationFrame), 30, 2);
    EXPECT_TRUE(icons->ActiveSelf());

    // Then the new map's icon, whose road name waits hidden until its opening shows it, before
    // the dialog.
    AreaMapRoadName* sign = nullptr;
    if (auto* signs = Scroll().field->Find("LayerRoadName")) {
        const auto found = signs->GetComponentsInChildren<AreaMapRoadName>(true);
        ASSERT_EQ(found.size(), 1u) << "the one map shown";
        sign = found[0];
    }
    ASSERT_NE(sign, nullptr);
    EXPECT_FALSE(sign->Owner().ActiveSelf());
    ASSERT_TRUE(StepAtPaceUntil([] { return DialogCount() > 0; }, 300)) << "then the map's icon";
    EXPECT_TRUE(sign->Owner().ActiveSelf());
    Tap(kOk);
    ASSERT_NO_FATAL_FAILURE(FinishTheArrival());

    // The open building in its own colours, the locked one greyed by its template.
    Zavel::TestSupport::ExpectPixel(backend, ScreenCentreOf(first->Owner()), kOpened);
    Zavel::TestSupport::ExpectPixel(backend, ScreenCentreOf(locked->Owner()), kLocked);

    // An open building ignores a tap; a locked one with a key map names it.
    Tap(ScreenCentreOf(first->Owner()));
    harness.StepFrames(5);
    EXPECT_EQ(DialogCount(), 0u);
    const std::size_t popups = StartsOf("zvl_se_common_popup_001").size();
    Tap(ScreenCentreOf(locked->Owner()));
    ASSERT_TRUE(harness.StepUntil([] { return DialogCount() > 0; }, 60));
    EXPECT_EQ(framework_test::NewestDialogBody(), "はじまりの森をクリアすると開放されます");
    EXPECT_EQ(StartsOf("zvl_se_common_popup_001").size(), popups + 1);
    Tap(kOk);
    EXPECT_TRUE(harness.StepUntil([] { return DialogCount() == 0; }, 60));
}

}  // namespace
}  // namespace Zavel::Scenes::AreaMap
