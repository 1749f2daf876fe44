/*
 * Keeps one shared list of raw pointers in registration order: a second registration adds nothing,
 * removing an absent entry does nothing, and destruction unregisters so no dangling pointer stays.
 */
#include "engine/ui/raycaster.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Raycaster*>& Items() {
    static std::vector<Raycaster*> items;
    return items;
}
}  // namespace

Raycaster::~Raycaster() {
    Unregister(*this);
}

const std::vector<Raycaster*>& Raycaster::Enabled() {
    return Items();
}

void Raycaster::Register(Raycaster& r) {
    auto& items = Items();
    if (std::find(items.begin(), items.end(), &r) == items.end()) {
        items.push_back(&r);
    }
}

void Raycaster::Unregister(Raycaster& r) {
    std::erase(Items(), &r);
}

}  // namespace engine
