#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/attribution.h"

namespace engine {

// An attribution SDK for tests: records its set-up and the events it takes. Like the SDK, it
// takes events only once started; earlier ones are dropped (and counted).
class RecordingAttribution final : public Attribution {
public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> values;
    };

    void SetDeveloperKey(std::string_view key) override { developerKey = key; }
    void SetAppId(std::string_view id) override { appId = id; }
    void Start(std::string_view key, std::string_view callbackObject) override;
    void LogEvent(std::string_view name, const std::map<std::string, std::string>& values) override;

    const std::string& DeveloperKey() const { return developerKey; }
    const std::string& AppId() const { return appId; }
    bool IsStarted() const { return started; }
    const std::string& StartKey() const { return startKey; }
    const std::string& CallbackObject() const { return callbackObject; }
    const std::vector<Event>& Events() const { return events; }
    int DroppedEvents() const { return dropped; }

private:
    std::string developerKey, appId, startKey, callbackObject;
    bool started = false;
    std::vector<Event> events;
    int dropped = 0;
};

}  // namespace engine
