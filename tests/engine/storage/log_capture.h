/*
 * Collects log messages through a listener that is registered for the object's lifetime, so that a
 * test can count errors or search message texts after the calls it checks.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine::storage_test {

// Records the engine's log lines while it lives and keeps them off stderr.
class LogCapture {
public:
    LogCapture() {
        Log::SetEnabled(true);
        Log::SetEcho(false);
        id = Log::AddListener([this](const LogMessage& message) { messages.push_back(message); });
    }
    // The listener holds `this` and the id is removed once, by the destructor; a copy would gather
    // nothing and remove the same listener again.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() {
        Log::RemoveListener(id);
        Log::SetEcho(true);
    }

    // Counts Error messages only, since the last Clear.
    int Errors() const {
        int count = 0;
        for (const LogMessage& message : messages) {
            count += message.type == LogType::Error ? 1 : 0;
        }
        return count;
    }
    // Whether any line contains `text`.
    bool Mentions(const std::string& text) const {
        for (const LogMessage& message : messages) {
            if (message.condition.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    void Clear() { messages.clear(); }

private:
    int id;
    std::vector<LogMessage> messages;
};

}  // namespace engine::storage_test
