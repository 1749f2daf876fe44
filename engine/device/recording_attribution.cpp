/*
 * Stores the events logged after Start in their order and only counts earlier ones; a second Start
 * replaces the key and callback name.
 */
#include "engine/device/recording_attribution.h"

namespace engine {

void RecordingAttribution::Start(std::string_view key, std::string_view callback) {
    started = true;
    startKey = key;
    callbackObject = callback;
}

void RecordingAttribution::LogEvent(std::string_view name,
                                    const std::map<std::string, std::string>& values) {
    if (!started) {
        ++dropped;
        return;
    }
    events.push_back({std::string(name), values});
}

}  // namespace engine
