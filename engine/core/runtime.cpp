/*
 * Drives the engine frame by frame and carries objects from creation to destruction. Step runs its
 * phases in a fixed order: scene loads, main-thread work, input, start hooks, updates, tasks, late
 * updates and finally queued destructions. Components sit in lists addressed by index; a death
 * only nulls its entries, so a loop walking them stays valid, and compactComponents closes the
 * gaps at the end of the frame. Hooks may call back into the runtime, so state flags are set
 * before the hook they stand for, and Ref handles tell whether an object outlived it.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/guard.h"
#include "engine/core/scene_object.h"

namespace engine {
namespace {
// The runtime that Current() returns. Construction and destruction work as a stack through
// `previous`, so nested runtimes must end in reverse order.
Runtime* current = nullptr;

// Names a hook for the failure report; built only when the hook throws.
auto HookName(const Component& c, const char* hook) {
    return [&c, hook] { return c.TypeName() + "." + hook + " on '" + c.Owner().Name() + "'"; };
}
}  // namespace

Runtime::Runtime() : previous(current) {
    // Set before the holder is created, because SceneObject::Create reaches the root list through
    // Current().
    current = this;
    startupMonotonic = Clock::Current().MonotonicSeconds();
    templateHolder = SceneObject::Create("(templates)");
    // Copies built under an inactive holder are inactive too, so their hooks wait until they are
    // moved out.
    templateHolder->SetActive(false);
    templateHolder->keptAcrossScenes = true;
}

Runtime::~Runtime() {
    tearingDown = true;
    tasks.StopAll();
    // Newest first, so late objects that refer to early managers go before them.
    while (!roots.empty()) {
        destroyNow(*roots.back());
    }
    // Restored only after the loop, because detach() finds the root list through Current().
    current = previous;
}

Runtime& Runtime::Current() {
    if (!current) {
        throw std::logic_error("no engine runtime exists");
    }
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

void Runtime::Start() {
    scenes.LoadNow(0);
}

void Runtime::Step() {
    // A rate of 0 or less counts as 1 and gives a one-second step; the default of 60 gives about
    // 0.0167.
    Step(1.0 / std::max(1, targetFrameRate));
}

void Runtime::Step(double dt) {
    ++frameCount;
    unscaledDeltaTime = dt;
    // Step(0.02) at a timeScale of 0.5 advances scaled time by 0.01 and unscaled time by 0.02.
    deltaTime = dt * timeScale;
    unscaledTime += unscaledDeltaTime;
    scaledTime += deltaTime;

    scenes.ProcessPending();
    runSystems(FramePhase::SceneLoad);
    mainThread.Drain();
    runSystems(FramePhase::MainThread);
    runSystems(FramePhase::Physics);

    input.BeginFrame();
    // The list is taken out first, so a pause reported from one of these hooks waits for the next
    // frame.
    for (bool paused : std::exchange(pauseEvents, {})) {
        deliverPause(paused);
    }
    runSystems(FramePhase::Input);
    runSystems(FramePhase::Network);

    runStarts();
    // Those added during the pass wait for the next frame.
    std::size_t count = updaters.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updaters[i];
        // Objects waiting for their end-of-frame destruction still run this frame.
        if (c && c->started && c->enableDelivered) {
            Guarded(HookName(*c, "OnUpdate"), [c] { c->OnUpdate(); });
            dropIfPassive(updaters, i, Component::kUpdateHook);
        }
    }
    runSystems(FramePhase::Update);

    tasks.Step(deltaTime, unscaledDeltaTime);
    runSystems(FramePhase::Tasks);

    count = lateUpdaters.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = lateUpdaters[i];
        if (c && c->started && c->enableDelivered) {
            Guarded(HookName(*c, "OnLateUpdate"), [c] { c->OnLateUpdate(); });
            dropIfPassive(lateUpdaters, i, Component::kLateUpdateHook);
        }
    }
    runSystems(FramePhase::LateUpdate);
    runSystems(FramePhase::Animation);
    runSystems(FramePhase::Render);

    // Delivered once, however many frames follow. A Quit() called from a destruction hook below is
    // seen by the next Step.
    if (quitRequested && !quitDelivered) {
        quitDelivered = true;
        forEachActiveComponent([](Component& c) {
            Guarded(HookName(c, "OnApplicationQuit"), [&c] { c.OnApplicationQuit(); });
        });
    }
    processDestroys();
    runSystems(FramePhase::Destroy);
    compactComponents();
}

int Runtime::AddSystem(FramePhase phase, std::function<void()> work) {
    // Ids only grow, so appending keeps the list sorted by id, which the binary search in
    // runSystems depends on.
    systems.push_back(
        {nextSystemId, phase, std::make_shared<std::function<void()>>(std::move(work))});
    return nextSystemId++;
}

void Runtime::RemoveSystem(int id) {
    std::erase_if(systems, [id](const System& s) { return s.id == id; });
}

void Runtime::runSystems(FramePhase phase) {
    // By id, so a system may add or remove systems while it runs: those added now wait for
    // the next frame, those removed do not run.
    const int last = nextSystemId - 1;
    int done = 0;
    for (;;) {
        // Say 1, 2 and 3 share this phase, and 2 removes 3 and adds 4: the search after 2 finds 4,
        // which is above `last` (3), so the pass ends.
        auto it = std::upper_bound(systems.begin(), systems.end(), done,
                                   [](int id, const System& s) { return id < s.id; });
        it = std::find_if(it, systems.end(), [phase](const System& s) { return s.phase == phase; });
        if (it == systems.end() || it->id > last) {
            return;
        }
        done = it->id;
        const std::shared_ptr<std::function<void()>> work = it->work;
        Guarded("engine system", *work);
    }
}

void Runtime::SetApplicationPaused(bool paused) {
    pauseEvents.push_back(paused);
}

void Runtime::deliverPause(bool paused) {
    forEachActiveComponent([paused](Component& c) {
        Guarded(HookName(c, "OnApplicationPause"), [&c, paused] { c.OnApplicationPause(paused); });
    });
}

void Runtime::Quit() {
    quitRequested = true;
}

void Runtime::forEachActiveComponent(const std::function<void(Component&)>& fn) {
    std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components[i];
        if (c && c->enableDelivered && !c->destroyRequested) {
            fn(*c);
        }
    }
}

std::vector<SceneObject*> Runtime::Roots() const {
    std::vector<SceneObject*> out;
    out.reserve(roots.size());
    for (const auto& root : roots) {
        if (root.get() != templateHolder) {
            out.push_back(root.get());
        }
    }
    return out;
}

// A component joins both hook lists whatever it overrides; dropIfPassive takes it off one when a
// call leaves that hook's bit in frameHooks clear. The stored indices let destroyComponentNow
// clear the entries without a search.
void Runtime::registerComponent(Component& c) {
    c.registryIndex = components.size();
    components.push_back(&c);
    c.updaterIndex = updaters.size();
    updaters.push_back(&c);
    c.lateUpdaterIndex = lateUpdaters.size();
    lateUpdaters.push_back(&c);
}

void Runtime::dropIfPassive(std::vector<Component*>& list, std::size_t i, std::uint8_t hook) {
    // The hook may have destroyed its own component, which cleared the entry.
    if (list[i] && !(list[i]->frameHooks & hook)) {
        list[i] = nullptr;
        componentDied = true;
    }
}

void Runtime::activateComponent(Component& c) {
    if (!c.created) {
        // Marked first, so a creation hook that switches its own object off and on does not run a
        // second time.
        c.created = true;
        Guarded(HookName(c, "OnCreate"), [&c] { c.OnCreate(); });
    }
    // The creation hook may have disabled, deactivated or destroyed its own object.
    if (c.enabled && !c.enableDelivered && !c.destroyRequested && c.owner->ActiveInHierarchy()) {
        c.enableDelivered = true;
        Guarded(HookName(c, "OnEnable"), [&c] { c.OnEnable(); });
        if (!c.started) {
            // Being disabled and enabled again before the first start queues a second entry;
            // runStarts skips it because `started` is set by then.
            pendingStart.emplace_back(&c);
        }
    }
}

void Runtime::deactivateComponent(Component& c) {
    if (c.enableDelivered) {
        c.enableDelivered = false;
        Guarded(HookName(c, "OnDisable"), [&c] { c.OnDisable(); });
    }
    // Outside the check, so tasks of a component that is not enabled are stopped too.
    tasks.StopAllOf(c);
}

void Runtime::runStarts() {
    // A start hook may add components; they start in this same pass.
    while (!pendingStart.empty()) {
        startBatch.swap(pendingStart);
        for (const Ref<Component>& ref : startBatch) {
            Component* c = ref.Get();
            if (!c || c->started || c->destroyRequested) {
                continue;
            }
            if (!c->enableDelivered) {
                continue;  // starts when it is next enabled
            }
            c->started = true;
            Guarded(HookName(*c, "OnStart"), [c] { c->OnStart(); });
        }
        startBatch.clear();
    }
}

void Runtime::requestDestroy(Object& object) {
    pendingDestroy.emplace_back(&object);
}

void Runtime::processDestroys() {
    // Destruction hooks may queue more, so this repeats until nothing is left. An object that
    // already died with its parent leaves an empty Ref, which matches neither cast below.
    while (!pendingDestroy.empty()) {
        std::vector<Ref<Object>> batch = std::exchange(pendingDestroy, {});
        for (const Ref<Object>& ref : batch) {
            Object* object = ref.Get();
            if (auto* o = dynamic_cast<SceneObject*>(object)) {
                destroyNow(*o);
            } else if (auto* c = dynamic_cast<Component*>(object)) {
                destroyComponentNow(*c);
            }
        }
    }
}

void Runtime::destroyComponentNow(Component& c) {
    Ref<Component> ref(&c);
    c.destroyRequested = true;
    deactivateComponent(c);
    // A component that never had OnCreate, such as one whose object was never active, gets no
    // OnDestroy either.
    if (ref && c.created) {
        Guarded(HookName(c, "OnDestroy"), [&c] { c.OnDestroy(); });
    }
    if (ref) {
        // Repeated because OnDestroy may have started tasks after deactivateComponent stopped the
        // earlier ones.
        tasks.StopAllOf(c);
        components[c.registryIndex] = nullptr;
        // Still listed unless found passive, whoever called its hook.
        for (auto [list, index] :
             {std::pair{&updaters, c.updaterIndex}, std::pair{&lateUpdaters, c.lateUpdaterIndex}}) {
            // The index goes stale once dropIfPassive has nulled the entry: after a compaction
            // another component may stand there, so the pointer is compared before clearing.
            if (index < list->size() && (*list)[index] == &c) {
                (*list)[index] = nullptr;
            }
        }
        componentDied = true;
        c.owner->removeComponent(&c);
    }
}

void Runtime::destroyNow(SceneObject& object) {
    Ref<SceneObject> ref(&object);
    object.destroyRequested = true;
    // Children first, so a component's OnDestroy still sees its parent.
    while (ref && object.ChildCount() > 0) {
        // The count is read again on each turn, so children added by a destruction hook go as
        // well.
        destroyNow(*object.Child(object.ChildCount() - 1));
    }
    while (ref && object.ComponentCount() > 0) {
        destroyComponentNow(*object.ComponentAt(object.ComponentCount() - 1));
    }
    if (ref) {
        object.detach();  // the returned owner deletes the object here
    }
}

void Runtime::compactComponents() {
    // Nothing to close up on most frames; otherwise one pass a list, which keeps creation order
    // and refreshes every survivor's index in it.
    if (!std::exchange(componentDied, false)) {
        return;
    }
    // Shifts survivors down in place: [A, null, C] becomes [A, C], and C's stored index goes from
    // 2 to 1.
    const auto compact = [](std::vector<Component*>& list, std::size_t Component::*index) {
        std::size_t out = 0;
        for (Component* c : list) {
            if (c) {
                c->*index = out;
                list[out++] = c;
            }
        }
        list.resize(out);
    };
    compact(components, &Component::registryIndex);
    compact(updaters, &Component::updaterIndex);
    compact(lateUpdaters, &Component::lateUpdaterIndex);
}

}  // namespace engine
