/*
 * Runs the scene manager on a test harness in which every build index makes a recording scene. The
 * scenes write their hooks, with the game time, through one global pointer into the trace that the
 * fixture owns. A test calls Boot, sets load times or a load hook, starts a change through the
 * manager, waits with FinishChange and then reads the trace by exact string.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "App/AppTemplates.h"
#include "Common/Loading/ScreenLoading/ScreenLoading.h"
#include "Common/Transition/TransitionAnimator.h"
#include "Scenes/DefaultSceneDataPack.h"
#include "Scenes/SceneBase.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneManager.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"

namespace framework_test {

using Zavel::Scenes::SceneBuildIndex;
using Zavel::Scenes::SceneManager;

// What every scene of the fixture does, and when: hook names with the game time they ran at.
struct SceneTrace {
    struct Entry {
        std::string what;
        double time;
    };
    std::vector<Entry> entries;
    // Seconds a scene's LoadResources takes, by scene; 0 ends it at once.
    std::map<SceneBuildIndex, double> loadSeconds;
    // Runs inside a scene's LoadResources, before its wait.
    std::function<void(SceneBuildIndex)> onLoadResources;

    void Add(std::string what) { entries.push_back({std::move(what), engine::Time::ScaledTime()}); }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Entry& e : entries) {
            out.push_back(e.what);
        }
        return out;
    }
    // Gives the time of the first match. A missing name fails the test without stopping it, and -1
    // comes back.
    double TimeOf(const std::string& what) const {
        for (const Entry& e : entries) {
            if (e.what == what) {
                return e.time;
            }
        }
        ADD_FAILURE() << "no " << what << " in the trace";
        return -1;
    }
    // Matches the whole string: "Game.LoadResources" does not count an entry
    // "Game.LoadResources(default)".
    int Count(const std::string& what) const {
        int n = 0;
        for (const Entry& e : entries) {
            n += e.what == what;
        }
        return n;
    }
};

// Must point to a live trace before any TraceScene is created, since the hooks write through it
// unchecked.
inline SceneTrace* trace = nullptr;

inline std::string NameOf(SceneBuildIndex scene) {
    return std::string(*Zavel::Common::Json::EnumToName(scene));
}

// A scene that writes each hook into the trace.
class TraceScene : public Zavel::Scenes::SceneBase {
public:
    explicit TraceScene(SceneBuildIndex index) : index(index), name(NameOf(index)) {}

    // A coroutine: if the hook throws, or the task is dropped during the wait, the "end" entry is
    // not written.
    engine::Task LoadResources(std::shared_ptr<Zavel::Scenes::SceneDataPack> dataPack) override {
        trace->Add(name + ".LoadResources" + PackKind(dataPack));
        trace->Add(name + ".LoadResources while " +
                   NameOf(SceneManager::Instance()->ActiveScene()));
        if (trace->onLoadResources) {
            trace->onLoadResources(index);
        }
        // A scene without an entry gets 0 from operator[], so it does not wait.
        double seconds = trace->loadSeconds[index];
        if (seconds > 0) {
            co_await engine::WaitSeconds{seconds};
        }
        trace->Add(name + ".LoadResources end");
    }
    void Initialize(std::shared_ptr<Zavel::Scenes::SceneDataPack> dataPack) override {
        trace->Add(name + ".Initialize" + PackKind(dataPack));
        trace->Add(name + ".Initialize while " + NameOf(SceneManager::Instance()->ActiveScene()));
    }
    void PrepareTransitionOpen() override { trace->Add(name + ".PrepareTransitionOpen"); }
    void OnTransitionOpened() override {
        SceneBase::OnTransitionOpened();
        // The suffix makes the exact name differ if the hook runs before the manager has ended the
        // change, so a test that expects the plain name checks that too.
        trace->Add(name + ".OnTransitionOpened" +
                   (SceneManager::Instance()->IsSceneLoading() ? " loading" : ""));
    }

protected:
    void OnCreate() override {
        SceneBase::OnCreate();
        trace->Add(name + ".OnCreate");
    }

private:
    // The cast gives null for a null pack as well as for another type, so the second return tells
    // those two apart.
    static std::string PackKind(const std::shared_ptr<Zavel::Scenes::SceneDataPack>& pack) {
        if (std::dynamic_pointer_cast<Zavel::Scenes::DefaultSceneDataPack>(pack)) {
            return "(default)";
        }
        return pack ? "(given)" : "(null)";
    }

    SceneBuildIndex index;
    std::string name;
};

// A booted app: every build index is a trace scene; scene 0 has made the app controller.
struct SceneChangeFixture : ::testing::Test {
    engine::testing::Harness h;
    SceneTrace sceneTrace;

    // Registers the scenes before Boot, so a test can register its own scene for an index in
    // between.
    SceneChangeFixture() {
        trace = &sceneTrace;
        engine::Screen::SetSize(640, 1136);
        Zavel::App::AppTemplates::Register(h.GetRuntime().Templates());
        for (const auto& entry : EnumNames(SceneBuildIndex{})) {
            // Captured by value below, because the builder runs at a later scene load, after this
            // loop has ended.
            SceneBuildIndex index = entry.value;
            h.GetRuntime().Scenes().Register(
                static_cast<int>(index), std::string(entry.name), [index] {
                    engine::SceneObject::Create(NameOf(index))->AddComponent<TraceScene>(index);
                });
        }
    }
    ~SceneChangeFixture() override { trace = nullptr; }

    // Drops what the first scene recorded, so a test sees just the entries of its own changes.
    void Boot() {
        h.Boot();
        h.StepFrames(1);
        sceneTrace.entries.clear();
    }
    SceneManager& Manager() { return *SceneManager::Instance(); }
    // Steps until the running change has ended, at most 10 s of frames.
    void FinishChange() {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(h.StepUntil([this] { return !Manager().IsSceneLoading(); }, 600));
    }
    // Null while no loading screen exists under the manager's object; tests use that to see it
    // come and go.
    Zavel::Common::Loading::ScreenLoading::ScreenLoading* LoadingScreen() {
        return Manager()
            .Owner()
            .GetComponentInChildren<Zavel::Common::Loading::ScreenLoading::ScreenLoading>(true);
    }
    // The current transition is the first child of the animator's object; null means nothing
    // covers the screen.
    engine::SceneObject* TransitionObject() {
        auto* animator = Zavel::Common::Transition::TransitionAnimator::Instance();
        return animator->Owner().ChildCount() > 0 ? animator->Owner().Child(0) : nullptr;
    }
};

}  // namespace framework_test
