/*
 * Keeps the current SDK as an atomic, non-owning pointer, where null stands for the do-nothing
 * offSdk.
 */
#include "engine/device/attribution.h"

#include <atomic>

namespace engine {
namespace {

Attribution offSdk;
std::atomic<Attribution*> current{nullptr};

}  // namespace

Attribution& Attribution::Current() {
    Attribution* set = current;
    return set ? *set : offSdk;
}

void Attribution::SetCurrent(Attribution* attribution) {
    current = attribution;
}

}  // namespace engine
