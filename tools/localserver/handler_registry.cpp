/*
 * Maps request paths to handlers, one per path; a second registration throws.
 */
#include "tools/localserver/handler_registry.h"

#include <stdexcept>

namespace localserver {

HandlerRegistry& HandlerRegistry::Global() {
    // Built on first use, so handlers registered by static objects in other files find it ready
    // whatever the initialisation order.
    static HandlerRegistry registry;
    return registry;
}

void HandlerRegistry::Add(const std::string& path, Handler handler) {
    if (!handlers.emplace(path, handler).second) {
        throw std::logic_error("two handlers for " + path);
    }
}

const Handler* HandlerRegistry::Find(const std::string& path) const {
    const auto it = handlers.find(path);
    return it == handlers.end() ? nullptr : &it->second;
}

}  // namespace localserver
