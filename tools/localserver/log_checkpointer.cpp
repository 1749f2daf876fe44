#include "tools/localserver/log_checkpointer.h"

namespace localserver {

LogCheckpointer::LogCheckpointer(const std::filesystem::path& file) {
    if (!file.empty()) {
        connection.emplace(file);
    }
}

void LogCheckpointer::CatchUp(std::int64_t logFrames) {
    if (!connection || logFrames < kDueFrames) {
        return;
    }
    std::unique_lock lock(copying, std::try_to_lock);
    if (lock.owns_lock()) {
        // A copy that fails leaves the log as it is, for the next call to copy.
        connection->CopyLog();
    }
}

}  // namespace localserver
