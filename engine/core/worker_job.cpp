#include "engine/core/worker_job.h"

#include <utility>

#include "engine/core/scene_object.h"

namespace engine {

void WorkerJob::Start(std::string name, std::function<void()> work, std::function<void()> onDone) {
    auto* job = SceneObject::Create(name)->AddComponent<WorkerJob>();
    job->onDone = std::move(onDone);
    job->worker = std::make_unique<WorkerThread>(std::move(name), std::move(work));
    job->StartTask(job->WatchFinish());
}

Task WorkerJob::WatchFinish() {
    co_await WaitUntil{[this] { return !worker->IsAlive(); }};
    worker.reset();
    // Gone at the end of the frame whatever the callback does.
    SceneObject::Destroy(&Owner());
    onDone();
}

void WorkerJob::OnDestroy() {
    // Joins: the work may write what the callback reads.
    worker.reset();
}

}  // namespace engine
