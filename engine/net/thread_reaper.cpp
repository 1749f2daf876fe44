#include "engine/net/thread_reaper.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Orphan {
    std::thread thread;
    std::weak_ptr<const void> work;
};

void JoinAll(std::vector<Orphan>& orphans) {
    for (Orphan& orphan : orphans) {
        orphan.thread.join();
    }
}

class Orphanage {
public:
    ~Orphanage() {
        std::vector<Orphan> left;
        {
            std::lock_guard lock(mutex);
            left.swap(orphans);
        }
        JoinAll(left);
    }

    void Adopt(Orphan orphan) {
        std::vector<Orphan> finished;
        {
            std::lock_guard lock(mutex);
            const auto done = std::partition(orphans.begin(), orphans.end(),
                                             [](const Orphan& o) { return !o.work.expired(); });
            finished.assign(std::make_move_iterator(done), std::make_move_iterator(orphans.end()));
            orphans.erase(done, orphans.end());
            orphans.push_back(std::move(orphan));
        }
        // Outside the lock, so that other sockets' threads are not held up meanwhile.
        JoinAll(finished);
    }

private:
    std::mutex mutex;
    std::vector<Orphan> orphans;
};

}  // namespace

void ThreadReaper::Adopt(std::thread thread, std::weak_ptr<const void> work) {
    // Made on first use, after the libraries the adopted threads use have set
    // themselves up, so it is destroyed, and joins, before they tear down.
    static Orphanage orphanage;
    orphanage.Adopt({std::move(thread), std::move(work)});
}

}  // namespace engine
