#include "engine/core/task.h"

#include "engine/core/runtime.h"

namespace engine {
namespace {
// Sixty steps of 1/60 s do not sum to exactly 1 in binary; without this slack a
// one-second wait would often last a frame longer.
constexpr double kTimeSlack = 1e-9;
}  // namespace

bool TaskHandle::IsRunning() const {
    return id != 0 && Runtime::Current().Tasks().IsRunning(id);
}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Task::~Task() {
    if (handle) {
        handle.destroy();
    }
}

bool Task::Advance(Handle handle, double deltaTime, double unscaledDeltaTime) {
    promise_type& p = handle.promise();
    bool ready = false;
    try {
        switch (p.kind) {
            case WaitKind::NextFrame:
                ready = true;
                break;
            case WaitKind::Scaled:
                p.remaining -= deltaTime;
                ready = p.remaining <= kTimeSlack;
                break;
            case WaitKind::Unscaled:
                p.remaining -= unscaledDeltaTime;
                ready = p.remaining <= kTimeSlack;
                break;
            case WaitKind::Until:
                ready = p.condition();
                break;
            case WaitKind::While:
                ready = !p.condition();
                break;
            case WaitKind::Child:
                ready = p.child.done() || Advance(p.child, deltaTime, unscaledDeltaTime);
                break;
            case WaitKind::External:
                ready = !p.external || p.external->IsDone();
                break;
            case WaitKind::OtherTask:
                ready = !p.other.IsRunning();
                break;
        }
    } catch (...) {
        // A throwing condition ends the wait; the task sees the exception at its co_await.
        p.pendingError = std::current_exception();
        ready = true;
    }
    if (ready) {
        p.condition = nullptr;
        p.external = nullptr;
        handle.resume();
    }
    return handle.done();
}

}  // namespace engine
