#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/billing/purchases_manager.h"

namespace engine {

// The billing plug-ins by full class name: the game finds its plug-in through the class name
// its settings hold, and a build installs the plug-in it has (on Linux the test store).
class BillingPlugins {
public:
    // Replaces a plug-in registered under the same name.
    static void Register(std::string className, std::shared_ptr<PurchasesManager> plugin);
    static void Unregister(std::string_view className);
    // Null when no plug-in has that name.
    static std::shared_ptr<PurchasesManager> Find(std::string_view className);
};

}  // namespace engine
