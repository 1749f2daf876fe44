// The stage-map icon manager's load: hard maps get no icon of their own, and a list without
// a normal map finishes at once with the empty extent at the origin.
#include <gtest/gtest.h>

#include "Common/Utility/LoadChecker.h"
#include "Scenes/AreaMap/Implement/Hierarchy/StageMapIcon/AreaMapStageMapIconManager.h"
#include "engine/testing/harness.h"

namespace Zavel::Scenes::AreaMap {
namespace {

using Zavel::Common::Network::Http::Protocol::Data::StageMapType;

TEST(AreaMapStageMapIconManagerTest, AListOfHardMapsOnlyFinishesAtOnceWithoutIcons) {
    engine::testing::Harness harness;
    // The scene's builder makes nothing; the layer below is created by the test itself and serves
    // both passes, while each pass gets a new manager, checker and counter.
    harness.GetRuntime().Scenes().Register(0, "Bare", [] {});
    harness.Boot();
    engine::SceneObject* layer = engine::SceneObject::Create("LayerStageMapIcon");
    for (const bool absent : {false, true}) {
        SCOPED_TRACE(absent ? "no list" : "hard maps only");
        AreaMapStageMapIconManager manager(*layer);
        AreaMapStageMapIconManager::IconList list(2);
        list[0].stageMapId = "hard_001";
        list[0].stageMapType = StageMapType::hard;
        list[1].stageMapId = "hard_002";
        list[1].stageMapType = StageMapType::hard;
        Zavel::Common::Utility::LoadChecker checker;
        // A counter and not a flag, so that a second call of the callback would show as 2.
        int finished = 0;
        // The callback holds references to this pass's locals, which outlive the three frames
        // stepped below. The first argument is either an empty optional or a copy of the two-entry
        // list.
        manager.LoadResources(absent ? std::nullopt : std::optional(list), "hard_001", "hard_001",
                              "chara001", "", nullptr, &checker, [&] {
                                  ++finished;
                                  // The load still holds the checker while the callback runs and
                                  // lets go before LoadResources returns, as the checks after the
                                  // call show.
                                  EXPECT_FALSE(checker.IsFinish()) << "before the hold ends";
                              });
        EXPECT_EQ(finished, 1) << "within the call";
        EXPECT_TRUE(checker.IsFinish());
        // A few frames more would bring out a completion that was put off and came a second time.
        harness.StepFrames(3);
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(manager.Icons().empty());
        EXPECT_EQ(manager.CalculateAreaSize(), engine::Rect{});
        EXPECT_TRUE(manager.makePlayNewOpenList().empty());
    }
}

}  // namespace
}  // namespace Zavel::Scenes::AreaMap
