/*
 * Collects log messages through a listener that lives as long as the capture, and answers
 * questions about them by scanning the list in the order received.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Zavel::TestSupport {

// Records the engine's log lines while alive and keeps them off stderr.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetEnabled(true);
        engine::Log::SetEcho(false);
        // The listener holds `this`, so the object must stay where it is; that is why copying is
        // deleted.
        id = engine::Log::AddListener(
            [this](const engine::LogMessage& message) { lines.push_back(message); });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() {
        // The listener goes first, as it writes into `lines`, which is about to be destroyed.
        engine::Log::RemoveListener(id);
        engine::Log::SetEcho(true);
    }

    std::vector<std::string> Texts(engine::LogType type) const {
        std::vector<std::string> texts;
        for (const auto& line : lines) {
            if (line.type == type) {
                texts.push_back(line.condition);
            }
        }
        return texts;
    }
    // Counts lines of type Error only; other types are left out.
    int Errors() const { return static_cast<int>(Texts(engine::LogType::Error).size()); }
    // Whether any line contains `text`.
    bool Mentions(const std::string& text) const {
        for (const auto& line : lines) {
            if (line.condition.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // How many lines contain `text`.
    int Count(const std::string& text) const {
        int count = 0;
        for (const auto& line : lines) {
            // A line counts once however often it contains the text, and an empty text matches
            // every line.
            count += line.condition.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    // Forgets what came so far; the listener stays, so later lines are still recorded.
    void Clear() { lines.clear(); }

    std::vector<engine::LogMessage> lines;

private:
    int id = 0;
};

}  // namespace Zavel::TestSupport
