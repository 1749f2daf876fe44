/*
 * Checks the two node pools against a real scene: how many objects they hold, when they warn,
 * which object they hand out and what is left after they end. The fixture builds an inactive
 * template and a parent, a test passes both to Init, takes and releases items, then reads the
 * pool's counts. Capacity growth can be seen only in the log, so the harness collects warnings and
 * the tests count those that name their pool's root.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scenes/Game/Utility/NodePoolFixed.h"
#include "Scenes/Game/Utility/NodePoolVariable.h"
#include "engine/core/component.h"
#include "engine/testing/harness.h"

namespace Zavel::Scenes::Game {
namespace {

class Item : public engine::Component {};

// An inactive template placed off the origin, so a copy that loses its local placement shows.
class NodePoolTest : public ::testing::Test {
protected:
    NodePoolTest() {
        templateObject = engine::SceneObject::Create("Item");
        templateObject->AddComponent<Item>();
        templateObject->GetTransform().SetLocalPosition({3, 4, 0});
        templateObject->SetActive(false);
        parent = engine::SceneObject::Create("Parent");
        parent->GetTransform().SetLocalPosition({10, 0, 0});
    }

    // The whole text must match, so "Pool1" does not pick up a warning for another root. The log
    // gathers over the whole test, which is why callers give each pool its own root name.
    int CapacityWarnings(const std::string& rootName) const {
        const auto logs = harness.LogsOfType(engine::LogType::Warning);
        return static_cast<int>(std::count_if(logs.begin(), logs.end(), [&](const auto& log) {
            return log.condition == "キャッシュプールリストのCapacity更新:" + rootName;
        }));
    }

    // Members are built before the constructor body runs, so the harness exists by the time the
    // scene objects are created.
    engine::testing::Harness harness;
    engine::SceneObject* templateObject = nullptr;
    engine::SceneObject* parent = nullptr;
};

TEST_F(NodePoolTest, VariablePoolGrowsOneAtATimeAndWarnsWhenItsReservationFills) {
    struct Case {
        int reserve;
        int creates;
        int objects;
        int warnings;
    };
    // One object already exists after Init and the first create uses it: 0 creates leave 1 object,
    // 5 leave 5. A reservation of 5 warns at the 6th and the 11th create, once per five further
    // objects; a reservation of 0 has warned by the first.
    const std::vector<Case> cases = {
        {5, 0, 1, 0}, {5, 5, 5, 0}, {5, 6, 6, 1}, {5, 10, 10, 1}, {5, 11, 11, 2}, {0, 1, 1, 1},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const std::string rootName = "Pool" + std::to_string(i);
        NodePoolVariable<Item> pool;
        pool.Init(parent, *templateObject, c.reserve, rootName);
        for (int n = 0; n < c.creates; ++n) {
            pool.CreateObject();
        }
        EXPECT_EQ(pool.ObjectNum(), c.objects) << rootName;
        EXPECT_EQ(pool.GetActiveCount(), c.creates) << rootName;
        EXPECT_EQ(CapacityWarnings(rootName), c.warnings) << rootName;
        pool.Final();
    }
}

TEST_F(NodePoolTest, BothPoolsHandOutTheOldestFreeObjectUnderTheirRoot) {
    NodePoolVariable<Item> variable;
    NodePoolFixed<Item> fixed;
    std::vector<INodePool<Item>*> pools = {&variable, &fixed};
    variable.Init(parent, *templateObject, 3, "Variable");
    fixed.Init(parent, *templateObject, 3, "Fixed");
    // The fixed pool makes its three objects in Init, before any is asked for.
    ASSERT_EQ(fixed.ObjectNum(), 3);
    EXPECT_EQ(fixed.GetActiveCount(), 0);
    for (INodePool<Item>* pool : pools) {
        Item* first = pool->CreateObject();
        Item* second = pool->CreateObject();
        pool->CreateObject();
        // All three objects are out at this point, so the released one is the only free one and
        // the next create must return it rather than grow or fail.
        pool->ReleaseObject(second);
        pool->ReleaseObject(second);  // a second release changes nothing
        EXPECT_EQ(pool->GetActiveCount(), 2);
        EXPECT_EQ(pool->CreateObject(), second);
        EXPECT_NE(first, second);
        // The local position is read, so the parent's offset of 10 does not enter: the template's
        // 3 and 4 must survive both the copying and the reuse.
        const engine::Vec3 local = second->Owner().GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(local.x, 3);
        EXPECT_FLOAT_EQ(local.y, 4);
    }
    EXPECT_EQ(variable.Objects()[1]->Owner().Parent(), variable.Root());
    EXPECT_EQ(variable.Root()->Parent(), parent);
}

TEST_F(NodePoolTest, AFixedPoolInFullUseHandsOutNothingAndFinalDropsEverything) {
    NodePoolFixed<Item> pool;
    // Here the caller makes the root and passes it in, and Final is still expected to remove it
    // from under the parent.
    auto* root = engine::SceneObject::Create("OwnRoot", parent);
    pool.Init(root, *templateObject, 3);
    for (int n = 0; n < 3; ++n) {
        EXPECT_NE(pool.CreateObject(), nullptr);
    }
    // The fourth request gets null and leaves the counts at 3; as nothing grew, no capacity
    // warning is logged either.
    EXPECT_EQ(pool.CreateObject(), nullptr);
    EXPECT_EQ(pool.GetActiveCount(), 3);
    EXPECT_EQ(pool.ObjectNum(), 3);
    EXPECT_EQ(CapacityWarnings("OwnRoot"), 0);

    pool.Final();
    // One frame passes before the lookup by path, so a removal that completes with the frame has
    // taken effect.
    harness.StepFrames(1);
    EXPECT_EQ(pool.Root(), nullptr);
    EXPECT_EQ(pool.ObjectNum(), 0);
    EXPECT_EQ(harness.Find("Parent/OwnRoot"), nullptr);
}

}  // namespace
}  // namespace Zavel::Scenes::Game
