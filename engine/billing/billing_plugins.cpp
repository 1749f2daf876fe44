/*
 * A process-wide table from class name to shared plug-in, with one mutex held around each access.
 */
#include "engine/billing/billing_plugins.h"

#include <map>
#include <mutex>

namespace engine {
namespace {

struct Plugins {
    std::mutex mutex;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::shared_ptr<PurchasesManager>, std::less<>> byName;
};

Plugins& ThePlugins() {
    static Plugins plugins;
    return plugins;
}

}  // namespace

void BillingPlugins::Register(std::string className, std::shared_ptr<PurchasesManager> plugin) {
    Plugins& plugins = ThePlugins();
    std::lock_guard lock(plugins.mutex);
    // A replaced plug-in may be destroyed here under the lock, so its destructor must not call
    // BillingPlugins.
    plugins.byName[std::move(className)] = std::move(plugin);
}

void BillingPlugins::Unregister(std::string_view className) {
    Plugins& plugins = ThePlugins();
    std::lock_guard lock(plugins.mutex);
    if (auto it = plugins.byName.find(className); it != plugins.byName.end()) {
        plugins.byName.erase(it);
    }
}

std::shared_ptr<PurchasesManager> BillingPlugins::Find(std::string_view className) {
    Plugins& plugins = ThePlugins();
    std::lock_guard lock(plugins.mutex);
    auto it = plugins.byName.find(className);
    // The caller gets its own reference, which outlasts a later Unregister.
    return it == plugins.byName.end() ? nullptr : it->second;
}

}  // namespace engine
