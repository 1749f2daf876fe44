#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {

class SceneObject;
class CloneMap;

// Behaviour attached to a scene object. Hooks, in the order they come:
//   OnCreate   once, when the object is first active in the hierarchy (at once if it is)
//   OnEnable   each time the component becomes enabled and active
//   OnStart    once, before the first OnUpdate
//   OnUpdate / OnLateUpdate   every frame while enabled and active
//   OnDisable  each time it stops being enabled and active
//   OnDestroy  at the end of the frame in which it (or its object) was destroyed
// Every hook the engine calls is guarded: an exception becomes an unhandled-exception
// log event and the frame goes on.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);  // copies settings, never runtime state
    ~Component() override;

    SceneObject& Owner() const { return *owner; }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // Destroyed at the end of this frame.
    bool IsDestroyRequested() const { return destroyRequested; }
    // The component's type name, for logs and default object names.
    std::string TypeName() const;

    // Starts a task owned by this component; its first step runs inside this call.
    TaskHandle StartTask(Task task);
    void StopTask(TaskHandle handle);
    void StopAllTasks();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() { frameHooks &= ~kUpdateHook; }
    virtual void OnLateUpdate() { frameHooks &= ~kLateUpdateHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // After a copy of a live object: remap references into the copied hierarchy.
    virtual void OnCloned(const CloneMap& /*map*/) {}

private:
    friend class SceneObject;
    friend class Runtime;
    friend class CloneMap;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    // The per-frame hooks this component may have. The runtime calls each only on the components
    // that have it, so that thousands of passive ones cost nothing a frame; the hook's default
    // body, which runs only where no type overrides it, takes the component off its list.
    enum FrameHook : std::uint8_t { kUpdateHook = 1, kLateUpdateHook = 2 };

    SceneObject* owner = nullptr;
    Cloner cloner = nullptr;
    std::size_t registryIndex = 0;
    std::size_t updaterIndex = 0;
    std::size_t lateUpdaterIndex = 0;
    std::uint8_t frameHooks = kUpdateHook | kLateUpdateHook;
    bool enabled = true;
    bool created = false;
    bool enableDelivered = false;
    bool started = false;
    bool destroyRequested = false;
};

}  // namespace engine
