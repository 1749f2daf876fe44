// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "Scenes/StageMap/StageMapLineList.h"
#include "Scenes/StageMap/StageMapStageList.h"
#include "Scenes/StageMap/StageMapStageText.h"
#include "Scenes/StageMap/StageMapTextList.h"
#include "allocation_counter.h"
#include "tests/stagemap/KindsStageMap.h"

namespace {

using stagemap_test::KindsStageMap;

// The frames of the road running on after a flick, until 120 have passed; the main thread's
// allocations over them, and how far the road went.
std::uint64_t Fling(KindsStageMap& app, float dy, float& travelled) {
    app.Flick(dy);
    std::uint64_t allocations = 0;
    const float from = KindsStageMap::Scroll();
    for (int frame = 0; frame < 120; ++frame) {
        const std::uint64_t counted = bench::ThreadAllocationCount();
        app.Harness().StepFrames(1);
        allocations += bench::ThreadAllocationCount() - counted;
    }
    travelled = std::abs(KindsStageMap::Scroll() - from);
    return allocations;
}

// The busy map of every stage kind, its ripples and its twenty texts at work, fading and drifting;
// once one flick each way has run, the frames of a flung road allocate nothing.
TEST(StageMapFlingAllocationTest, TheFramesOfAFlungRoadAllocateNothing) {
    KindsStageMap app;
    ASSERT_TRUE(app.Arrive());
    app.Harness().StepFrames(30);
    const auto& stageList = *KindsStageMap::Scene()->StageList();
    const auto& stages = stageList.Stages();
    EXPECT_EQ(stages.size(), KindsStageMap::kStages + 2u) << "and the two viewer stages";
    EXPECT_GE(KindsStageMap::Ripples(), 15u);
    EXPECT_GE(KindsStageMap::Scene()->LineList()->Lines().size(), KindsStageMap::kStages - 1u);
    const auto& texts = KindsStageMap::Scene()->TextList()->Texts();
    ASSERT_TRUE(app.Harness().StepUntil(
        [&texts] {
            return texts.size() == static_cast<std::size_t>(KindsStageMap::kClearedStages);
        },
        600))
        << texts.size() << " texts, one for each cleared stage";
    float warmed = 0;
    Fling(app, -240, warmed);
    Fling(app, 240, warmed);
    for (const float dy : {-240.0f, 240.0f}) {
        SCOPED_TRACE(dy);
        float travelled = 0;
        EXPECT_EQ(Fling(app, dy, travelled), 0u);
        EXPECT_GT(travelled, 100.0f) << "the road ran on after the finger left";
        for (const auto& text : texts) {
            // Each stands in the place named by its stage.
            const std::string& stageId = text->Owner().Parent()->Name();
            const float stageY = stageList.GetOnLayerPosition(stageId)->y;
            EXPECT_FLOAT_EQ(text->Owner().GetTransform().LocalPosition().y,
                            (stageY + KindsStageMap::Scroll()) * -0.1f)
                << stageId << "'s text drifts against the road";
        }
    }
}

}  // namespace
