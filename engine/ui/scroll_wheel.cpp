/*
 * Buffers wheel events in one list under a mutex; draining swaps in an empty list, so each event
 * is handed out once.
 */
#include "engine/ui/scroll_wheel.h"

#include <mutex>
#include <utility>

namespace engine {
namespace {
std::mutex mutex;
std::vector<ScrollWheel::Event> queued;
}  // namespace

void ScrollWheel::Inject(Vec2 position, Vec2 delta) {
    std::lock_guard lock(mutex);
    queued.push_back({position, delta});
}

std::vector<ScrollWheel::Event> ScrollWheel::Drain() {
    std::lock_guard lock(mutex);
    return std::exchange(queued, {});
}

}  // namespace engine
