#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/billing/platform_message.h"
#include "engine/core/component.h"
#include "engine/core/time.h"

namespace engine::billing_test {

// Stands where the game's bridge stands: records every message and every pause and resume,
// each with its frame, in the order they reach it.
class BillingReceiver : public Component, public PlatformMessageReceiver {
public:
    explicit BillingReceiver(std::vector<std::string>& events) : events(events) {}

    void OnPlatformMessage(std::string_view method, std::string_view text) override {
        events.push_back(std::to_string(Time::FrameCount()) + " " + std::string(method) + " " +
                         std::string(text));
    }

protected:
    void OnApplicationPause(bool paused) override {
        events.push_back(std::to_string(Time::FrameCount()) + (paused ? " pause" : " resume"));
    }

private:
    std::vector<std::string>& events;
};

}  // namespace engine::billing_test
