#include "engine/core/task_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace engine {

TaskScheduler::~TaskScheduler() {
    StopAll();
}

TaskHandle TaskScheduler::Start(Component& owner, Task task) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId++;
    entry->handle = task.Release();
    entry->owner = &owner;
    Entry& e = *entry;
    entries.push_back(std::move(entry));
    TaskHandle handle(e.id);
    if (!advance(e, true, 0, 0)) {
        finish(e);
    }
    return handle;
}

bool TaskScheduler::advance(Entry& e, bool first, double deltaTime, double unscaledDeltaTime) {
    if (e.stopped || !e.handle) {
        return false;
    }
    e.running = true;
    bool done;
    if (first) {
        e.handle.resume();
        done = e.handle.done();
    } else {
        done = Task::Advance(e.handle, deltaTime, unscaledDeltaTime);
    }
    e.running = false;
    if (done && e.handle.promise().error) {
        Component* owner = e.owner.Get();
        Log::Unhandled(e.handle.promise().error,
                       owner
                           ? "task of " + owner->TypeName() + " on '" + owner->Owner().Name() + "'"
                           : std::string("task of a destroyed component"));
    }
    return !done && !e.stopped;
}

void TaskScheduler::finish(Entry& e) {
    if (e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
    e.stopped = true;
}

void TaskScheduler::Stop(TaskHandle handle) {
    for (auto& e : entries) {
        if (e->id == handle.Id() && !e->stopped) {
            e->stopped = true;
            // A task that stops itself is destroyed once its step has returned.
            if (!e->running) {
                finish(*e);
            }
        }
    }
}

void TaskScheduler::StopAllOf(const Component& owner) {
    for (auto& e : entries) {
        if (!e->stopped && e->owner.Get() == &owner) {
            Stop(TaskHandle(e->id));
        }
    }
}

void TaskScheduler::StopAll() {
    for (auto& e : entries) {
        if (!e->stopped) {
            Stop(TaskHandle(e->id));
        }
    }
}

bool TaskScheduler::IsRunning(std::uint64_t id) const {
    return std::any_of(entries.begin(), entries.end(),
                       [id](const auto& e) { return e->id == id && !e->stopped; });
}

std::size_t TaskScheduler::RunningCount() const {
    return std::count_if(entries.begin(), entries.end(), [](const auto& e) { return !e->stopped; });
}

void TaskScheduler::Step(double deltaTime, double unscaledDeltaTime) {
    // Tasks started during this step already ran their first step; they wait for the next.
    std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries[i];
        if (!e.stopped && !e.owner) {
            e.stopped = true;
        }
        if (!advance(e, false, deltaTime, unscaledDeltaTime)) {
            finish(e);
        }
    }
    compact();
}

void TaskScheduler::compact() {
    std::erase_if(entries, [](const auto& e) { return e->stopped && !e->running; });
}

}  // namespace engine
