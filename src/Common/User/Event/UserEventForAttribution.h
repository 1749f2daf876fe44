#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Zavel::Common::User::Event {

// Install-attribution events. Until Initialize every event is dropped, not
// queued; builds without the attribution service never initialise it.
class UserEventForAttribution {
public:
    // The attribution service's operation: an event by name with text values.
    using Sink =
        std::function<void(std::string_view eventName, const std::map<std::string, std::string>&)>;
    static void SetSink(Sink sink);

    void Initialize() { isInitialized = true; }
    void Login() const;
    void CompletedIntroduction() const;
    // price: yen.
    void Purchase(const std::string& product_id, std::int32_t price) const;

private:
    void Send(std::string_view eventName, const std::map<std::string, std::string>& values) const;

    bool isInitialized = false;
};

}  // namespace Zavel::Common::User::Event
