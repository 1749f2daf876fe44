/*
 * One process-wide list holds plain pointers without owning them, so a renderable must be removed
 * before it is destroyed.
 */
#include "engine/render/render_registry.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Renderable*>& Items() {
    static std::vector<Renderable*> items;
    return items;
}
}  // namespace

void RenderRegistry::Add(Renderable& r) {
    auto& items = Items();
    // Adding again keeps the first position.
    if (std::find(items.begin(), items.end(), &r) == items.end()) {
        items.push_back(&r);
    }
}

void RenderRegistry::Remove(Renderable& r) {
    std::erase(Items(), &r);
}

const std::vector<Renderable*>& RenderRegistry::All() {
    return Items();
}

}  // namespace engine
