#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {

class Component;

// Owns the running top-level tasks and steps them once per frame, in start order.
class TaskScheduler {
public:
    TaskScheduler() = default;
    TaskScheduler(const TaskScheduler&) = delete;
    ~TaskScheduler();

    TaskHandle Start(Component& owner, Task task);
    void Stop(TaskHandle handle);
    void StopAllOf(const Component& owner);
    void StopAll();
    bool IsRunning(std::uint64_t id) const;
    std::size_t RunningCount() const;

    // One step of every task that was running when the step began.
    void Step(double deltaTime, double unscaledDeltaTime);

private:
    struct Entry {
        std::uint64_t id;
        Task::Handle handle;
        Ref<Component> owner;
        const Component* ownerKey;  // the index key; may outlive the component until compact
        bool running = false;
        bool stopped = false;
    };
    // Runs one step; returns false when the entry is finished and can go.
    bool advance(Entry& entry, bool first, double deltaTime, double unscaledDeltaTime);
    void finish(Entry& entry);
    void stop(Entry& entry);
    Entry* find(std::uint64_t id) const;
    void compact();

    // In start order, so also by id: a handle is found by binary search.
    std::vector<std::unique_ptr<Entry>> entries;
    // Tearing a scene down stops every component's tasks: by owner, not by a scan.
    std::unordered_multimap<const Component*, Entry*> byOwner;
    std::uint64_t nextId = 1;
};

}  // namespace engine
