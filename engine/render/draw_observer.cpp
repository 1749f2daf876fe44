/*
 * Maps each scene object to the observers registered on it, without owning either.
 */
#include "engine/render/draw_observer.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {
std::unordered_map<const SceneObject*, std::vector<DrawObserver*>>& Observers() {
    static std::unordered_map<const SceneObject*, std::vector<DrawObserver*>> observers;
    return observers;
}
}  // namespace

DrawObserver::~DrawObserver() {
    Unregister(*this);
}

void DrawObserver::Register(DrawObserver& observer, const SceneObject& object) {
    std::vector<DrawObserver*>& list = Observers()[&object];
    if (std::find(list.begin(), list.end(), &observer) == list.end()) {
        list.push_back(&observer);
    }
}

// The caller names no object, so every list is searched. Emptied lists are erased, which lets Any
// test just the map.
void DrawObserver::Unregister(DrawObserver& observer) {
    auto& all = Observers();
    for (auto it = all.begin(); it != all.end();) {
        std::erase(it->second, &observer);
        it = it->second.empty() ? all.erase(it) : std::next(it);
    }
}

// Returns the live list, not a copy: registering or unregistering on this object while walking it
// can invalidate the iteration.
const std::vector<DrawObserver*>& DrawObserver::On(const SceneObject& object) {
    static const std::vector<DrawObserver*> none;
    auto& all = Observers();
    auto it = all.find(&object);
    return it == all.end() ? none : it->second;
}

bool DrawObserver::Any() {
    return !Observers().empty();
}

}  // namespace engine
