/*
 * Keeps the started tasks in one list and drives each from its first step to the destruction of
 * its coroutine. Start runs the first step inside the call; Step then advances the list once per
 * frame, with advance reporting whether a task goes on. Ending has two stages: finish, directly or
 * through stop, destroys the coroutine and marks the entry stopped, but the entry stays in the
 * list and in the owner index until compact runs at the end of a Step.
 */
#include "engine/core/task_scheduler.h"

#include <algorithm>
#include <array>
#include <vector>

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
    entry->ownerKey = &owner;
    Entry& e = *entry;
    entries.push_back(std::move(entry));
    byOwner.emplace(&owner, &e);
    TaskHandle handle(e.id);
    // The first step may start further tasks and so grow the list; e stays valid because each
    // entry has its own heap allocation.
    if (!advance(e, true, 0, 0)) {
        finish(e);
    }
    return handle;
}

bool TaskScheduler::advance(Entry& e, bool first, double deltaTime, double unscaledDeltaTime) {
    if (e.stopped || !e.handle) {
        return false;
    }
    // While this is set, stop() only marks the entry: a coroutine must not be destroyed while it
    // executes.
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
    // Also false for a task that stopped itself during the step, so that the caller's finish
    // destroys what stop() left alone.
    return !done && !e.stopped;
}

void TaskScheduler::finish(Entry& e) {
    if (e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
    e.stopped = true;
}

void TaskScheduler::stop(Entry& e) {
    if (e.stopped) {
        return;
    }
    // Set before the destruction below, so a destructor in the coroutine that stops this same task
    // returns at the check above.
    e.stopped = true;
    // A task that stops itself is destroyed once its step has returned.
    if (!e.running) {
        finish(e);
    }
}

// Ids start at 1, so an empty handle finds nothing. With ids 3, 5 and 9, a search for 6 lands on 9
// and gives null.
TaskScheduler::Entry* TaskScheduler::find(std::uint64_t id) const {
    auto it = std::lower_bound(entries.begin(), entries.end(), id,
                               [](const auto& e, std::uint64_t value) { return e->id < value; });
    return it != entries.end() && (*it)->id == id ? it->get() : nullptr;
}

void TaskScheduler::Stop(TaskHandle handle) {
    if (Entry* e = find(handle.Id())) {
        stop(*e);
    }
}

void TaskScheduler::StopAllOf(const Component& owner) {
    auto [first, last] = byOwner.equal_range(&owner);
    if (first == last) {
        return;
    }
    // By id: a task's destruction may start or stop others, which changes the index. An owner
    // runs few tasks: their ids stay on the stack, so a deactivation allocates nothing.
    constexpr std::size_t kFew = 8;
    std::array<std::uint64_t, kFew> few{};
    std::vector<std::uint64_t> more;
    std::size_t count = 0;
    for (auto it = first; it != last; ++it) {
        // Entries stay under a destroyed component's address until compact, and a new component
        // may get that address; the owner check picks only entries that refer to this one.
        if (!it->second->stopped && it->second->owner.Get() == &owner) {
            if (count < kFew) {
                few[count] = it->second->id;
            } else {
                more.push_back(it->second->id);
            }
            ++count;
        }
    }
    for (std::size_t i = 0; i < std::min(count, kFew); ++i) {
        Stop(TaskHandle(few[i]));
    }
    for (std::uint64_t id : more) {
        Stop(TaskHandle(id));
    }
}

void TaskScheduler::StopAll() {
    // By index: a task's destruction may start another, which is stopped in turn.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        stop(*entries[i]);
    }
}

bool TaskScheduler::IsRunning(std::uint64_t id) const {
    const Entry* e = find(id);
    return e && !e->stopped;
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
        // An ended task is marked before the next entry is looked at, so a task waiting on an
        // earlier-started one resumes in the same frame.
        if (!advance(e, false, deltaTime, unscaledDeltaTime)) {
            finish(e);
        }
    }
    compact();
}

void TaskScheduler::compact() {
    std::erase_if(entries, [this](const auto& e) {
        if (!e->stopped || e->running) {
            return false;
        }
        // The index holds raw pointers, so this entry's pair must go before the entry is freed;
        // the owner's other tasks share the key and stay.
        auto [first, last] = byOwner.equal_range(e->ownerKey);
        for (auto it = first; it != last; ++it) {
            if (it->second == e.get()) {
                byOwner.erase(it);
                break;
            }
        }
        return true;
    });
}

}  // namespace engine
