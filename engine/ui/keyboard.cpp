/*
 * Queues input under one mutex, so threads can inject while another drains.
 */
#include "engine/ui/keyboard.h"

#include <mutex>
#include <utility>

namespace engine {
namespace {
std::mutex mutex;
std::vector<Keyboard::Event> keys;
}  // namespace

void Keyboard::InjectText(std::string utf8) {
    std::lock_guard lock(mutex);
    // The key is a filler here; isText tells readers which member counts.
    keys.push_back({true, std::move(utf8), EditKey::Submit});
}

void Keyboard::InjectKey(EditKey key) {
    std::lock_guard lock(mutex);
    keys.push_back({false, {}, key});
}

std::vector<Keyboard::Event> Keyboard::Drain() {
    std::lock_guard lock(mutex);
    return std::exchange(keys, {});
}

}  // namespace engine
