/*
 * Pins down when component hooks run, by comparing a journal of strings that the hooks write with
 * the exact order expected. A test builds objects in a harness, changes them or steps frames, then
 * reads the journal. Creation and enabling happen inside the call that causes them, while start,
 * update and destruction wait for a frame. Components defined here cover what Recorder does not:
 * templates built inside a hook, references remapped on copying, and classes with a single
 * per-frame hook. The journal is declared before the harness, so it outlives any hook that runs
 * while the harness is torn down.
 */
#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "recorder.h"

using engine::Ref;
using engine::SceneObject;
using Journal = std::vector<std::string>;

TEST(Lifecycle, HooksRunInOrderAndStartPrecedesFirstUpdate) {
    Journal j;
    engine::testing::Harness h;
    auto* r = SceneObject::Create("a")->AddComponent<Recorder>(&j);
    EXPECT_EQ(j, (Journal{"r:create", "r:enable"})) << "creation hooks run inside AddComponent";
    // Start waits for the first frame and runs just before that frame's update.
    h.StepFrames(1);
    EXPECT_EQ(j, (Journal{"r:create", "r:enable", "r:start", "r:update", "r:late"}));
    EXPECT_EQ(r->updates, 1);
}

TEST(Lifecycle, DestructionIsDeferredToTheEndOfTheFrameAndReferencesReadNull) {
    Journal j;
    engine::testing::Harness h;
    SceneObject* o = SceneObject::Create("a");
    Ref<Recorder> r = o->AddComponent<Recorder>(&j);
    Ref<SceneObject> ref = o;
    h.StepFrames(1);
    j.clear();
    // Destroy only marks the object. Nothing is journaled inside the call, and the next frame
    // still gives it update and late before disable and destroy.
    SceneObject::Destroy(o);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    EXPECT_TRUE(j.empty());
    h.StepFrames(1);
    EXPECT_EQ(j, (Journal{"r:update", "r:late", "r:disable", "r:destroy"}))
        << "alive until the end of the frame";
    EXPECT_FALSE(ref);
    EXPECT_FALSE(r);
    // Reading a dead Ref as a bool gives false, but going through it throws instead of touching
    // freed memory.
    EXPECT_THROW(r->updates++, engine::NullReferenceError);
}

TEST(Lifecycle, InactiveObjectsGetNoHooksUntilActivated) {
    Journal j;
    engine::testing::Harness h;
    SceneObject* parent = SceneObject::Create("parent");
    parent->SetActive(false);
    SceneObject* child = SceneObject::Create("child", parent);
    auto* r = child->AddComponent<Recorder>(&j);
    h.StepFrames(2);
    EXPECT_TRUE(j.empty());
    // The child's own flag is untouched by its parent. Hooks depend on the whole chain of parents,
    // so even the create hook has been held back.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    // Activation runs the held-back create and enable inside SetActive, without a frame step.
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"r:create", "r:enable"}));
    parent->SetActive(false);
    EXPECT_EQ(j.back(), "r:disable");
    // No frame ran during the first activation, so start is still owed. It comes once, after the
    // second enable.
    parent->SetActive(true);
    h.StepFrames(1);
    EXPECT_EQ(j, (Journal{"r:create", "r:enable", "r:disable", "r:enable", "r:start", "r:update",
                          "r:late"}))
        << "created once, enabled each time";
    r->SetEnabled(false);
    h.StepFrames(1);
    EXPECT_EQ(r->updates, 1) << "a disabled component gets no update";
}

// What an app-root component does: build managers from templates inside its creation hook.
class Manager : public engine::Component {
public:
    explicit Manager(Journal* j, std::string name) : j(j), name(std::move(name)) {}
    Journal* j;
    std::string name;

protected:
    void OnCreate() override { j->push_back(name + " created"); }
};

// Instantiates templates from inside its own creation hook. The "between" entry shows whether the
// first template's hooks have run by the time Instantiate returns.
class AppRoot : public engine::Component {
public:
    explicit AppRoot(Journal* j) : j(j) {}
    Journal* j;

protected:
    void OnCreate() override {
        auto* sibling = Owner().GetComponent<Manager>();
        j->push_back(std::string("root created, sibling ") + (sibling ? "present" : "missing"));
        auto& templates = engine::Runtime::Current().Templates();
        templates.Instantiate("Managers/First", &Owner());
        j->push_back("between");
        templates.Instantiate("Managers/Second", &Owner());
    }
};

// The App template adds AppRoot before its sibling Manager, yet AppRoot finds the sibling, because
// hooks wait until the template function has returned. A nested Instantiate runs its hooks before
// returning, so "First created" comes before "between". The sibling's own hook comes last, once
// AppRoot's has finished.
TEST(Lifecycle, TemplatesFinishTheirTreeBeforeAnyCreationHookRuns) {
    Journal j;
    engine::testing::Harness h;
    auto& templates = h.GetRuntime().Templates();
    for (std::string name : {"First", "Second"}) {
        // The name is captured by value, since the template runs after this loop variable is gone.
        templates.Register("Managers/" + name, [&j, name](SceneObject& parent) {
            SceneObject* o = SceneObject::Create(name, &parent);
            o->AddComponent<Manager>(&j, name);
            return o;
        });
    }
    templates.Register("App", [&j](SceneObject& parent) {
        SceneObject* o = SceneObject::Create("App", &parent);
        o->AddComponent<AppRoot>(&j);
        o->AddComponent<Manager>(&j, "sibling");
        return o;
    });
    templates.Instantiate("App");
    EXPECT_EQ(j, (Journal{"root created, sibling present", "First created", "between",
                          "Second created", "sibling created"}));
    EXPECT_NE(h.Find("App/Second"), nullptr);
    EXPECT_THROW(templates.Instantiate("Missing"), std::out_of_range);
}

TEST(Lifecycle, FindFirstActiveSkipsInactiveAndDisabled) {
    Journal j;
    engine::testing::Harness h;
    SceneObject* hidden = SceneObject::Create("hidden");
    hidden->AddComponent<Recorder>(&j, "hidden");
    hidden->SetActive(false);
    // Here the object stays active and just the component is disabled, the second reason for being
    // skipped.
    SceneObject::Create("off")->AddComponent<Recorder>(&j, "off")->SetEnabled(false);
    auto* on = SceneObject::Create("on")->AddComponent<Recorder>(&j, "on");
    EXPECT_EQ(SceneObject::FindFirstActive<Recorder>(), on);
}

// The thrower is created first, so its exception comes before the recorder's update in the same
// frame. It is not switched off by throwing: two frames give two log events.
TEST(Lifecycle, ExceptionsInHooksBecomeLogEventsAndTheFrameGoesOn) {
    struct Thrower : engine::Component {
        void OnUpdate() override { throw std::runtime_error("boom"); }
    };
    Journal j;
    engine::testing::Harness h;
    SceneObject::Create("t")->AddComponent<Thrower>();
    auto* r = SceneObject::Create("r")->AddComponent<Recorder>(&j);
    h.StepFrames(2);
    EXPECT_EQ(r->updates, 2);
    auto errors = h.LogsOfType(engine::LogType::Exception);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].condition, "boom");
    EXPECT_NE(errors[0].stackTrace.find("Thrower.OnUpdate"), std::string::npos);
}

TEST(Lifecycle, PauseAndQuitReachActiveComponents) {
    Journal j;
    engine::testing::Harness h;
    SceneObject::Create("a")->AddComponent<Recorder>(&j);
    h.StepFrames(1);
    j.clear();
    h.GetRuntime().SetApplicationPaused(true);
    // Quit only records the request. The frame still runs its update and late hooks, even while
    // paused, and the quit hook comes after them.
    h.GetRuntime().Quit();
    h.StepFrames(1);
    EXPECT_EQ(j, (Journal{"r:pause", "r:update", "r:late", "r:quit"}));
    EXPECT_TRUE(h.GetRuntime().IsQuitRequested());
}

// Holds a reference that must follow a copy. The hook passes it through the clone map, which turns
// an object inside the copied tree into its copy and leaves one outside as it was.
class Linked : public engine::Component {
public:
    Ref<SceneObject> target;
    int value = 0;

protected:
    void OnCloned(const engine::CloneMap& map) override { target = map.Remap(target); }
};

TEST(Lifecycle, CopyingALiveObjectRemapsInnerReferences) {
    engine::testing::Harness h;
    SceneObject* original = SceneObject::Create("pool");
    SceneObject* inner = SceneObject::Create("inner", original);
    SceneObject* outer = SceneObject::Create("outer");
    auto* a = original->AddComponent<Linked>();
    a->target = inner;
    a->value = 7;
    auto* b = inner->AddComponent<Linked>();
    // This target lies outside the copied tree, so the copy of b must still point at the same
    // outer object.
    b->target = outer;

    SceneObject* copy = SceneObject::Instantiate(*original, nullptr);
    auto* ca = copy->GetComponent<Linked>();
    ASSERT_NE(ca, nullptr);
    EXPECT_EQ(ca->value, 7);
    EXPECT_EQ(ca->target.Get(), copy->Find("inner"));
    EXPECT_EQ(copy->Find("inner")->GetComponent<Linked>()->target.Get(), outer);
}

// Components that override one per-frame hook each, one of them privately, and one that has none.
class Updating : public engine::Component {
public:
    Updating(Journal* journal, std::string tag) : journal(journal), tag(std::move(tag)) {}
    void OnUpdate() override { journal->push_back(tag + ":update"); }
    Journal* journal;
    std::string tag;
};
// The override is private, so the engine has to find out that the hook exists without naming it
// from outside the class.
class LateUpdating : public engine::Component {
public:
    explicit LateUpdating(Journal* journal) : journal(journal) {}

private:
    void OnLateUpdate() override { journal->push_back("late"); }
    Journal* journal;
};
class Passive : public engine::Component {};

// Only the components with a per-frame hook are called each frame, in creation order; one
// destroyed drops out after its last frame, and a copy calls its hook as its original does.
TEST(Lifecycle, PerFrameHooksReachTheComponentsThatHaveThemInCreationOrder) {
    Journal j;
    engine::testing::Harness h;
    SceneObject* first = SceneObject::Create("first");
    first->AddComponent<Updating>(&j, "a");
    SceneObject::Create("passive")->AddComponent<Passive>();
    SceneObject::Create("late")->AddComponent<LateUpdating>(&j);
    SceneObject* third = SceneObject::Create("third");
    third->AddComponent<Updating>(&j, "c");
    h.StepFrames(1);
    // The late component was created before "third", yet it comes last: the updates of a frame
    // finish before its late hooks begin.
    EXPECT_EQ(j, (Journal{"a:update", "c:update", "late"}));

    j.clear();
    SceneObject::Destroy(first);
    h.StepFrames(1);
    EXPECT_EQ(j, (Journal{"a:update", "c:update", "late"})) << "alive until the frame ends";
    j.clear();
    h.StepFrames(1);
    EXPECT_EQ(j, (Journal{"c:update", "late"}));

    // The copy starts with its original's tag "c" and writes to the same journal, so it is renamed
    // to tell the two apart.
    SceneObject::Instantiate(*third, nullptr)->GetComponent<Updating>()->tag = "copy";
    j.clear();
    h.StepFrames(1);
    EXPECT_EQ(j, (Journal{"c:update", "copy:update", "late"}));
}
