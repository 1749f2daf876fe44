/*
 * Runs singleton components and a delayed task under a harness whose frames are stepped by hand,
 * so that object creation, destruction and waiting take effect at known points. The test component
 * counts successful claims, which shows whether a second instance got past the claim.
 */
#include <gtest/gtest.h>

#include "Common/Extensions/ComponentExtensions.h"
#include "Common/SingletonComponent.h"
#include "engine/testing/harness.h"

using engine::SceneObject;
using Zavel::Common::SingletonComponent;

namespace {

class ExampleManager : public SingletonComponent<ExampleManager> {
public:
    static inline int created = 0;

protected:
    void OnCreate() override {
        // The claim fails for a second instance, so created counts winners and not calls of
        // OnCreate.
        if (ClaimSingleton(SecondInstance::DestroyObject)) {
            ++created;
        }
    }
};

}  // namespace

TEST(SingletonComponent, InstanceMakesOneObjectNamedAfterTheClassAndASecondDestroysItself) {
    engine::testing::Harness h;
    ExampleManager::created = 0;
    ExampleManager* first = ExampleManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Owner().Name(), "ExampleManager");
    EXPECT_EQ(ExampleManager::Instance(), first);
    EXPECT_TRUE(first->Owner().IsKeptAcrossScenes());

    engine::Ref<SceneObject> second = SceneObject::Create("another");
    second->AddComponent<ExampleManager>();
    h.StepFrames(1);
    EXPECT_FALSE(second) << "the second instance destroyed its object";
    EXPECT_EQ(ExampleManager::Instance(), first);
    EXPECT_EQ(ExampleManager::created, 1);
}

TEST(SingletonComponent, ADestroyedInstanceIsReplacedOnNextUse) {
    engine::testing::Harness h;
    ExampleManager* first = ExampleManager::Instance();
    SceneObject::Destroy(&first->Owner());
    h.StepFrames(1);
    ExampleManager* second = ExampleManager::Instance();
    ASSERT_NE(second, nullptr);
    // A Ref reads as null once its object is destroyed, which a plain pointer cannot show.
    EXPECT_NE(engine::Ref<ExampleManager>(second), nullptr);
}

TEST(ComponentExtensions, DelayMethodCallsOnceAfterTheWait) {
    engine::testing::Harness h;
    struct Host : engine::Component {};
    auto* host = SceneObject::Create("host")->AddComponent<Host>();
    int calls = 0;
    host->StartTask(Zavel::Common::Extensions::DelayMethod(0.5f, [&] { ++calls; }));
    // The 0.5 second wait has to end after frame 29 and by frame 34.
    h.StepFrames(29);
    EXPECT_EQ(calls, 0);
    h.StepFrames(5);
    EXPECT_EQ(calls, 1);
}
