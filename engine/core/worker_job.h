#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/worker_thread.h"

namespace engine {

// One piece of work on a worker thread of its own, on an object of its own, whose end is handed
// to the main thread in a later frame: for file work that would hold the main thread past a
// frame. A scene change destroys the object first: the worker is joined and no callback runs.
class WorkerJob : public Component {
public:
    // Runs `work` on the worker (an exception is logged and ends it), then `onDone` on the main
    // thread once the worker has ended; the object goes at the end of that frame whatever
    // `onDone` does. Whatever the two share lives in their captures.
    static void Start(std::string name, std::function<void()> work, std::function<void()> onDone);

protected:
    void OnDestroy() override;

private:
    Task WatchFinish();

    std::unique_ptr<WorkerThread> worker;
    std::function<void()> onDone;
};

}  // namespace engine
