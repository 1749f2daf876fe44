/*
 * Runs a guarded body on its own thread, joined at destruction at the latest.
 */
#include "engine/core/worker_thread.h"

#include "engine/core/guard.h"

namespace engine {

// `alive` is declared before `thread`, so it is initialized before the body can clear it.
WorkerThread::WorkerThread(std::string name, std::function<void()> body)
    : thread([this, name = std::move(name), body = std::move(body)] {
          Guarded("thread '" + name + "'", body);
          alive = false;
      }) {}

WorkerThread::~WorkerThread() {
    Join();
}

void WorkerThread::Join() {
    if (thread.joinable()) {
        thread.join();
    }
}

}  // namespace engine
