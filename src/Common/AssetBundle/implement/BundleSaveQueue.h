#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Zavel::Common::AssetBundle::implement {

// Worker threads that take items from one queue, run a job on each outside any lock,
// and hand the finished items to a second queue for the main thread. Each queue has its
// own lock, held for one push, pop or count; no thread holds both. A job that throws
// fails its item only: the item comes back marked failed, and the workers go on, so
// that everything handed over before Finish() is accounted for.
template <class Item>
class BundleSaveQueue {
public:
    struct Done {
        Item item;
        std::string failure;  // empty: the job succeeded
    };
    using Job = std::function<void(Item&)>;

    BundleSaveQueue(int workerCount, Job job) : job(std::move(job)) {
        alive = workerCount;
        for (int i = 0; i < workerCount; ++i) {
            workers.emplace_back([this] { Work(); });
        }
    }
    // Joins the workers; items still queued are dropped.
    ~BundleSaveQueue() {
        {
            std::lock_guard lock(dataMutex);
            dataQueue.clear();
            toFinish = true;
        }
        Join();
    }
    BundleSaveQueue(const BundleSaveQueue&) = delete;
    BundleSaveQueue& operator=(const BundleSaveQueue&) = delete;

    void Push(Item item) {
        std::lock_guard lock(dataMutex);
        dataQueue.push_back(std::move(item));
    }
    std::size_t QueueCount() {
        std::lock_guard lock(dataMutex);
        return dataQueue.size();
    }
    // No more items will come: the workers end once the queue is empty.
    void Finish() {
        std::lock_guard lock(dataMutex);
        toFinish = true;
    }
    std::optional<Done> TakeDone() {
        std::lock_guard lock(finishMutex);
        if (finishQueue.empty()) {
            return std::nullopt;
        }
        Done done = std::move(finishQueue.front());
        finishQueue.pop_front();
        return done;
    }
    bool AnyWorkerAlive() const { return alive.load() > 0; }
    void Join() {
        for (std::thread& worker : workers) {
            if (worker.joinable()) {
                worker.join();
            }
        }
    }

private:
    void Work() {
        for (;;) {
            std::optional<Item> item;
            bool finishing = false;
            {
                std::lock_guard lock(dataMutex);
                if (!dataQueue.empty()) {
                    item = std::move(dataQueue.front());
                    dataQueue.pop_front();
                } else {
                    finishing = toFinish;
                }
            }
            if (!item) {
                if (finishing) {
                    break;
                }
                // An idle worker looks again shortly; items arrive at most a few a frame.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            Done done{std::move(*item), {}};
            try {
                job(done.item);
            } catch (const std::exception& error) {
                done.failure = error.what();
                if (done.failure.empty()) {
                    done.failure = "failed";
                }
            }
            std::lock_guard lock(finishMutex);
            finishQueue.push_back(std::move(done));
        }
        alive.fetch_sub(1);
    }

    const Job job;
    std::mutex dataMutex;
    std::deque<Item> dataQueue;
    bool toFinish = false;
    std::mutex finishMutex;
    std::deque<Done> finishQueue;
    std::atomic<int> alive{0};
    std::vector<std::thread> workers;
};

}  // namespace Zavel::Common::AssetBundle::implement
