#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// Something a task can wait on that completes outside it (a scene load, a request).
class WaitHandle {
public:
    virtual ~WaitHandle() = default;
    virtual bool IsDone() const = 0;
};

// The waits a task can co_await. Every wait lasts at least until the next frame.
struct NextFrame {};
// Over on the first frame where the summed scaled delta time reaches `seconds`.
struct WaitSeconds {
    double seconds;
};
// The same on unscaled time, so a time scale of 0 does not freeze it.
struct WaitUnscaledSeconds {
    double seconds;
};
// GCC 12 destroys twice a temporary in a co_await expression that is an aggregate or a
// lambda closure. These waits therefore have constructors, and refuse a temporary
// condition that owns state: name such a lambda first (auto ready = [p] {...};).
template <class F>
concept WaitCondition = std::is_invocable_r_v<bool, F&> &&
    (std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>);

struct WaitUntil {
    template <WaitCondition F>
    WaitUntil(F&& f) : condition(std::forward<F>(f)) {}
    std::function<bool()> condition;
};
struct WaitWhile {
    template <WaitCondition F>
    WaitWhile(F&& f) : condition(std::forward<F>(f)) {}
    std::function<bool()> condition;
};

// Names a running top-level task; it can be stopped or waited on.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::uint64_t id) : id(id) {}
    std::uint64_t Id() const { return id; }
    bool IsRunning() const;
    explicit operator bool() const { return id != 0; }

private:
    std::uint64_t id = 0;
};

// A resumable task: a C++ coroutine stepped once per frame by the runtime.
//   Task Blink() { while (true) { Toggle(); co_await WaitSeconds{0.5}; } }
// A task is started with Component::StartTask (its first step runs inside that call)
// or awaited inside another task (co_await Child()), which runs the child's first step
// at once and resumes the parent in the frame the child ends. An exception ends the task;
// in a child it is rethrown at the parent's co_await.
class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { NextFrame, Scaled, Unscaled, Until, While, Child, External, OtherTask };

    struct promise_type {
        WaitKind kind = WaitKind::NextFrame;
        double remaining = 0;
        std::function<bool()> condition;
        Handle child;
        std::shared_ptr<const WaitHandle> external;
        TaskHandle other;
        std::exception_ptr error;         // the exception that ended this task
        std::exception_ptr pendingError;  // thrown by a wait's condition, rethrown inside

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct WaitAwaiter {
            promise_type& promise;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) const noexcept {}
            void await_resume() const {
                if (promise.pendingError) {
                    std::rethrow_exception(std::exchange(promise.pendingError, nullptr));
                }
            }
        };
        struct ChildAwaiter;

        WaitAwaiter await_transform(NextFrame) { return wait(WaitKind::NextFrame); }
        WaitAwaiter await_transform(WaitSeconds w) {
            remaining = w.seconds;
            return wait(WaitKind::Scaled);
        }
        WaitAwaiter await_transform(WaitUnscaledSeconds w) {
            remaining = w.seconds;
            return wait(WaitKind::Unscaled);
        }
        WaitAwaiter await_transform(WaitUntil w) {
            condition = std::move(w.condition);
            return wait(WaitKind::Until);
        }
        WaitAwaiter await_transform(WaitWhile w) {
            condition = std::move(w.condition);
            return wait(WaitKind::While);
        }
        WaitAwaiter await_transform(TaskHandle h) {
            other = h;
            return wait(WaitKind::OtherTask);
        }
        template <class T>
        requires std::is_base_of_v<WaitHandle, T> WaitAwaiter
        await_transform(std::shared_ptr<T> handle) {
            external = std::move(handle);
            return wait(WaitKind::External);
        }
        ChildAwaiter await_transform(Task&& task);

    private:
        WaitAwaiter wait(WaitKind k) {
            kind = k;
            return WaitAwaiter{*this};
        }
    };

    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    ~Task();

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle, {}); }

    // Advances a suspended task by one frame: checks its wait (stepping a child first)
    // and resumes it when the wait is over. Returns true once the task has ended.
    static bool Advance(Handle handle, double deltaTime, double unscaledDeltaTime);

private:
    explicit Task(Handle h) : handle(h) {}
    Handle handle;
};

// Runs the child's first step at once; the parent resumes in the frame the child ends.
struct Task::promise_type::ChildAwaiter {
    promise_type& promise;
    Task child;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle) {
        promise.child = child.handle;
        child.handle.resume();
    }
    void await_resume() {
        promise.child = {};
        if (child.handle.promise().error) {
            std::rethrow_exception(child.handle.promise().error);
        }
    }
};

inline Task::promise_type::ChildAwaiter Task::promise_type::await_transform(Task&& task) {
    kind = WaitKind::Child;
    return ChildAwaiter{*this, std::move(task)};
}

}  // namespace engine
