// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "Scenes/AreaMap/Implement/Hierarchy/Building/AreaMapBuilding.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Fubo/AreaMapFubo.h"
#include "Scenes/AreaMap/Implement/Hierarchy/PlayIcon/AreaMapPlayIcon.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Scroll/AreaMapScroll.h"
#include "Scenes/AreaMap/Implement/Hierarchy/StageMapIcon/AreaMapStageMapIcon.h"
#include "allocation_counter.h"
#include "engine/ui/rect_transform.h"
#include "tests/areamap/BusyAreaMap.h"

namespace {

using areamap_test::BusyAreaMap;

constexpr engine::Vec2 kMiddle{320, 568};

// One sweep of a held finger: 120 frames, some 300 points up and down the screen. The frames'
// own allocations are counted: the local server beside the game in this program steps its
// rooms on threads of its own, whose first handlers each warm a cache.
std::uint64_t Sweep(engine::testing::Harness& h, float& travelled) {
    std::uint64_t allocations = 0;
    auto& content =
        *engine::SceneObject::FindFirstActive<Zavel::Scenes::AreaMap::AreaMapScroll>()->scrollArea;
    for (int frame = 0; frame < 120; ++frame) {
        const float before = content.AnchoredPosition().y;
        const float offset = 300 * std::sin(static_cast<float>(frame) * 0.0524f);
        const std::uint64_t counted = bench::ThreadAllocationCount();
        h.TouchMove(0, {kMiddle.x, kMiddle.y + offset});
        h.StepFrames(1);
        allocations += bench::ThreadAllocationCount() - counted;
        travelled += std::abs(content.AnchoredPosition().y - before);
    }
    return allocations;
}

// The busy home has every object of its answer; a finger held on it and swept up and down moves the
// map; once the first sweep has run, the frames of the next allocate nothing.
TEST(AreaMapDragAllocationTest, SteadyDragFramesOverTheBusyHomeAllocateNothing) {
    BusyAreaMap app;
    ASSERT_TRUE(app.ArriveHome());
    ASSERT_TRUE(app.OpenBusy());
    engine::testing::Harness& h = app.Harness();
    h.StepFrames(30);
    EXPECT_GT(BusyAreaMap::Tiles(), 20u);
    auto* field =
        engine::SceneObject::FindFirstActive<Zavel::Scenes::AreaMap::AreaMapScroll>()->field.Get();
    EXPECT_EQ(field->GetComponentsInChildren<Zavel::Scenes::AreaMap::AreaMapBuilding>().size(),
              12u);
    EXPECT_EQ(field->GetComponentsInChildren<Zavel::Scenes::AreaMap::AreaMapStageMapIcon>().size(),
              20u);
    EXPECT_EQ(field->GetComponentsInChildren<Zavel::Scenes::AreaMap::AreaMapPlayIcon>().size(), 6u);
    EXPECT_EQ(field->GetComponentsInChildren<Zavel::Scenes::AreaMap::AreaMapFubo>().size(), 8u);
    h.TouchDown(0, kMiddle);
    h.StepFrames(1);
    float warmed = 0;
    Sweep(h, warmed);
    float travelled = 0;
    EXPECT_EQ(Sweep(h, travelled), 0u);
    h.TouchUp(0, kMiddle);
    EXPECT_GT(travelled, 300.0f) << "the map followed the finger";
}

}  // namespace
