/*
 * Copies a database log on a background thread, or on the caller's when the log has grown too
 * long. CatchUp raises a flag and wakes the thread; both sides hold `copying` while they use the
 * shared connection.
 */
#include "tools/localserver/log_checkpointer.h"

namespace localserver {

LogCheckpointer::LogCheckpointer(const std::filesystem::path& file) {
    if (!file.empty()) {
        // The connection comes first, as the thread uses it.
        connection.emplace(file);
        thread = std::thread([this] { CopyWhenAsked(); });
    }
}

LogCheckpointer::~LogCheckpointer() {
    if (thread.joinable()) {
        {
            std::lock_guard lock(asking);
            // Set under the lock, so the thread cannot miss it between its check and its sleep.
            stopping = true;
        }
        asked.notify_one();
        thread.join();
    }
}

void LogCheckpointer::CatchUp(std::int64_t logFrames) {
    if (!connection || logFrames < kDueFrames) {
        return;
    }
    if (logFrames >= kOverdueFrames) {
        // A copy that fails leaves the log as it is, for the next call to copy.
        std::lock_guard lock(copying);
        connection->CopyLog();
        return;
    }
    {
        std::lock_guard lock(asking);
        due = true;
    }
    asked.notify_one();
}

void LogCheckpointer::CopyWhenAsked() {
    std::unique_lock lock(asking);
    while (true) {
        asked.wait(lock, [this] { return due || stopping; });
        if (stopping) {
            return;
        }
        // Cleared before the copy, so a request made meanwhile brings another round.
        due = false;
        lock.unlock();
        {
            std::lock_guard copy(copying);
            connection->CopyLog();
        }
        lock.lock();
    }
}

}  // namespace localserver
