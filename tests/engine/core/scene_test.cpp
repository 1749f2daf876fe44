/*
 * Checks that scene loads are queued by LoadAsync and carried out in the next frame. The tests
 * register two small scenes whose roots journal their creation, boot into scene 0, then ask for
 * loads and step. The journal and lookups by name show what was destroyed, kept or built, and the
 * returned load object shows whether it is done or cancelled.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/testing/harness.h"
#include "recorder.h"

using engine::SceneObject;
using Journal = std::vector<std::string>;

namespace {

// Writes down the active index as seen from its creation hook, which shows that the index has
// already changed when the new roots are created.
class SceneRoot : public engine::Component {
public:
    explicit SceneRoot(Journal* j, int index) : j(j), index(index) {}

protected:
    void OnCreate() override {
        j->push_back("scene " + std::to_string(index) + " root created, active index " +
                     std::to_string(engine::Runtime::Current().Scenes().ActiveSceneIndex()));
    }

private:
    Journal* j;
    int index;
};

void RegisterScenes(engine::Runtime& runtime, Journal& j) {
    for (int index : {0, 1}) {
        // The builder runs at each load, long after this loop, so index is captured by value. The
        // journal is captured by reference and must outlive the runtime's use of it.
        runtime.Scenes().Register(index, "Scene" + std::to_string(index), [&j, index] {
            SceneObject::Create("Root" + std::to_string(index))->AddComponent<SceneRoot>(&j, index);
        });
    }
}

}  // namespace

TEST(Scenes, SingleModeLoadReplacesTheSceneButKeepsKeptObjects) {
    Journal j;
    engine::testing::Harness h;
    RegisterScenes(h.GetRuntime(), j);
    h.Boot();
    EXPECT_EQ(j, (Journal{"scene 0 root created, active index 0"}));
    SceneObject* kept = SceneObject::Create("Kept");
    kept->AddComponent<Recorder>(&j, "kept");
    kept->KeepAcrossScenes();
    SceneObject::Create("Doomed")->AddComponent<Recorder>(&j, "doomed");
    h.StepFrames(1);
    // Cleared so that the entries below come from the load alone.
    j.clear();

    auto load = h.GetRuntime().Scenes().LoadAsync(1);
    EXPECT_FALSE(load->IsDone());
    EXPECT_NE(h.Find("Root0"), nullptr) << "nothing changes inside the call";
    h.StepFrames(1);
    EXPECT_TRUE(load->IsDone());
    // No update entry comes before these, so the load happens ahead of the frame's update hooks.
    EXPECT_EQ(j[0], "doomed:disable");
    EXPECT_EQ(j[1], "doomed:destroy");
    EXPECT_EQ(j[2], "scene 1 root created, active index 1")
        << "old objects die before the new roots' creation hooks";
    EXPECT_EQ(h.Find("Root0"), nullptr);
    EXPECT_EQ(h.Find("Doomed"), nullptr);
    EXPECT_NE(h.Find("Kept"), nullptr);
    EXPECT_NE(h.Find("Root1"), nullptr);
    EXPECT_EQ(h.GetRuntime().Scenes().ActiveSceneIndex(), 1);
    EXPECT_DOUBLE_EQ(engine::Time::TimeSinceSceneLoad(), 0.0);
}

TEST(Scenes, ATaskOnAKeptObjectWaitsForTheLoad) {
    Journal j;
    engine::testing::Harness h;
    RegisterScenes(h.GetRuntime(), j);
    h.Boot();
    struct Changer : engine::Component {
        std::int64_t loadedAt = -1;
        engine::Task Change() {
            co_await engine::Runtime::Current().Scenes().LoadAsync(1);
            loadedAt = engine::Time::FrameCount();
        }
    };
    SceneObject* o = SceneObject::Create("SceneChanger");
    // Without this the object would go with scene 0, and its task would end before it could set
    // loadedAt.
    o->KeepAcrossScenes();
    auto* changer = o->AddComponent<Changer>();
    // The first step runs inside StartTask, so the load is requested at frame 0 and completes in
    // frame 1.
    changer->StartTask(changer->Change());
    h.StepFrames(1);
    EXPECT_EQ(changer->loadedAt, 1) << "the load completes in the next frame";
    // An index that was not registered throws inside the call, not when the load would run.
    EXPECT_THROW(h.GetRuntime().Scenes().LoadAsync(7), std::out_of_range);
}

TEST(Scenes, ReloadingTheActiveSceneGivesAFreshScene) {
    Journal j;
    engine::testing::Harness h;
    RegisterScenes(h.GetRuntime(), j);
    h.Boot();
    engine::Ref<SceneObject> first = h.Find("Root0");
    h.GetRuntime().Scenes().LoadAsync(0);
    h.StepFrames(1);
    // The old reference reads null though an object of the same name exists, so the root was
    // rebuilt and not reused.
    EXPECT_FALSE(first);
    EXPECT_NE(h.Find("Root0"), nullptr);
}

TEST(Scenes, ACancelledLoadBuildsNothingAndReleasesItsWaiter) {
    Journal j;
    engine::testing::Harness h;
    RegisterScenes(h.GetRuntime(), j);
    h.Boot();
    j.clear();
    auto& scenes = h.GetRuntime().Scenes();
    auto dropped = scenes.LoadAsync(1);
    auto kept = scenes.LoadAsync(0);
    // Both loads are still queued here, so dropping the first leaves the second to run in the next
    // frame.
    EXPECT_TRUE(scenes.Cancel(dropped));
    EXPECT_TRUE(dropped->IsCancelled());
    EXPECT_TRUE(dropped->IsDone()) << "a task waiting on it goes on";
    h.StepFrames(1);
    EXPECT_EQ(j, (Journal{"scene 0 root created, active index 0"})) << "only the other load ran";
    EXPECT_EQ(h.Find("Root1"), nullptr);
    EXPECT_FALSE(scenes.Cancel(kept)) << "a load that has happened cannot be cancelled";
    EXPECT_FALSE(kept->IsCancelled());
    EXPECT_FALSE(scenes.Cancel(nullptr));
}
