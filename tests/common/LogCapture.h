/*
 * Collects engine log lines through a listener that lives as long as the object, and hands out
 * their texts by log type.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Zavel::TestSupport {

// Records the engine's log lines while alive, without echoing them.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetEcho(false);
        id = engine::Log::AddListener([this](const engine::LogMessage& m) { lines.push_back(m); });
    }
    // The listener holds this object's address and the destructor removes its id, so a copy would
    // record nothing and remove the original's listener.
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() { engine::Log::RemoveListener(id); }

    std::vector<std::string> Texts(engine::LogType type) const {
        std::vector<std::string> texts;
        for (const auto& line : lines) {
            if (line.type == type) {
                texts.push_back(line.condition);
            }
        }
        return texts;
    }
    std::vector<engine::LogMessage> lines;

private:
    int id = 0;
};

}  // namespace Zavel::TestSupport
