#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/frame_phase.h"
#include "engine/core/input.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/object.h"
#include "engine/core/object_template.h"
#include "engine/core/scene_loader.h"
#include "engine/core/task_scheduler.h"

namespace engine {

class Component;
class SceneObject;

// The engine's director: owns the scene tree, runs the frame loop and holds the
// per-process services. One runtime exists at a time (tests make one per case);
// everything it owns is main-thread only unless stated.
class Runtime {
public:
    Runtime();
    Runtime(const Runtime&) = delete;
    ~Runtime();  // destroys every object, running their hooks

    static Runtime& Current();
    static bool Exists();

    SceneLoader& Scenes() { return scenes; }
    TaskScheduler& Tasks() { return tasks; }
    TemplateRegistry& Templates() { return templates; }
    InputState& InputStateOf() { return input; }
    MainThreadQueue& MainThread() { return mainThread; }  // Post is thread-safe

    // Opens scene 0, as the platform does at start-up.
    void Start();
    // Runs one frame of `deltaTime` unscaled seconds (default: one target frame).
    void Step();
    void Step(double deltaTime);

    // A system's work for its phase, run every frame after the phase's own work.
    int AddSystem(FramePhase phase, std::function<void()> work);
    void RemoveSystem(int id);

    // Delivered to every active component in the next frame's input phase.
    void SetApplicationPaused(bool paused);
    void Quit();  // OnApplicationQuit at the end of this frame; the loop then stops
    bool IsQuitRequested() const { return quitRequested; }

    std::vector<SceneObject*> Roots() const;
    SceneObject& TemplateHolder() { return *templateHolder; }

    // Frame clock state (read through engine::Time).
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double timeScale = 1;
    double scaledTime = 0;
    double unscaledTime = 0;
    double sceneLoadScaledTime = 0;
    double startupMonotonic = 0;
    std::int64_t frameCount = 0;
    int targetFrameRate = 60;

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneLoader;

    void registerComponent(Component& c);
    void activateComponent(Component& c);
    void deactivateComponent(Component& c);
    void requestDestroy(Object& object);
    void destroyNow(SceneObject& object);
    void destroyComponentNow(Component& c);
    void processDestroys();
    void runStarts();
    void runSystems(FramePhase phase);
    void deliverPause(bool paused);
    void forEachActiveComponent(const std::function<void(Component&)>& fn);
    void compactComponents();
    void dropIfPassive(std::vector<Component*>& list, std::size_t i, std::uint8_t hook);

    SceneLoader scenes;
    TaskScheduler tasks;
    TemplateRegistry templates;
    InputState input;
    MainThreadQueue mainThread;

    std::vector<std::unique_ptr<SceneObject>> roots;
    SceneObject* templateHolder = nullptr;
    std::vector<Component*> components;  // creation order; null where one died
    // Those of them that may have an update or a late-update hook, in the same order.
    std::vector<Component*> updaters;
    std::vector<Component*> lateUpdaters;
    bool componentDied = false;  // or left a list, since the last compaction
    std::vector<Ref<Component>> pendingStart;
    // The pass being started; swapped with pendingStart so that both keep their room.
    std::vector<Ref<Component>> startBatch;
    std::vector<Ref<Object>> pendingDestroy;
    struct System {
        int id;
        FramePhase phase;
        // Shared, so a system that removes itself keeps its work alive until it returns.
        std::shared_ptr<std::function<void()>> work;
    };
    std::vector<System> systems;  // by id
    int nextSystemId = 1;
    std::vector<bool> pauseEvents;
    bool quitRequested = false;
    bool quitDelivered = false;
    bool tearingDown = false;
    Runtime* previous = nullptr;
};

}  // namespace engine
