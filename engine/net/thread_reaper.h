#pragma once

#include <memory>
#include <thread>

namespace engine {

// Joins the threads whose owner was destroyed on them, and so could not join
// them itself. A detached thread would outlive main() and race the teardown of
// the libraries it uses; OpenSSL, for one, frees a thread's state only when the
// thread ends, so it would also be reported as leaked.
class ThreadReaper {
public:
    // Joins `thread` once `work` is gone, when a later thread is adopted, or at
    // the latest at exit. Only threads already rid of their work are joined
    // before exit, so adopting never waits on a callback still running.
    static void Adopt(std::thread thread, std::weak_ptr<const void> work);
};

}  // namespace engine
