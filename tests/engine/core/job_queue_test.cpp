#include "engine/core/job_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace {

// Jobs run in the order they were posted, one at a time; one that throws is reported and
// the next still runs; what is queued when the queue goes still runs before it is gone.
TEST(JobQueue, RunsEveryJobInOrderThroughFailuresAndShutdown) {
    std::mutex mutex;
    std::vector<std::string> unhandled;
    const int listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
        if (m.type == engine::LogType::Exception) {
            std::lock_guard lock(mutex);
            unhandled.push_back(m.condition + " | " + m.stackTrace);
        }
    });
    std::vector<int> order;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    {
        engine::JobQueue queue("test jobs");
        // The first job holds the worker, so every other one is queued behind it.
        queue.Post([released] { released.wait(); });
        for (int i = 0; i < 20; ++i) {
            queue.Post([&order, i] {
                if (i == 5) {
                    throw std::runtime_error("job 5 failed");
                }
                order.push_back(i);
            });
        }
        release.set_value();
    }
    engine::Log::RemoveListener(listener);
    std::vector<int> expected;
    for (int i = 0; i < 20; ++i) {
        if (i != 5) {
            expected.push_back(i);
        }
    }
    EXPECT_EQ(order, expected);
    ASSERT_EQ(unhandled.size(), 1u);
    EXPECT_NE(unhandled[0].find("job 5 failed"), std::string::npos) << unhandled[0];
    EXPECT_NE(unhandled[0].find("test jobs"), std::string::npos) << unhandled[0];
}

}  // namespace
