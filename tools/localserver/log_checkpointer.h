#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "tools/localserver/sqlite_database.h"

namespace localserver {

// Copies the players database's write-ahead log into its file on a connection and a thread of
// its own: the copy waits for the disk, and no call waits for it. Each commit is in the log
// before it returns, so this changes nothing a killed server keeps.
class LogCheckpointer {
public:
    // A log this long is copied: some 570 title calls, of about seven frames each.
    static constexpr std::int64_t kDueFrames = 4000;
    // A copy fallen this far behind is done by the caller, which waits for the one under way.
    static constexpr std::int64_t kOverdueFrames = kDueFrames * 3 / 2;

    // `file` empty: a database in memory, which has no log.
    explicit LogCheckpointer(const std::filesystem::path& file);
    ~LogCheckpointer();
    LogCheckpointer(const LogCheckpointer&) = delete;
    LogCheckpointer& operator=(const LogCheckpointer&) = delete;

    // After a commit that left `logFrames` in the log: from kDueFrames the copy is asked of the
    // thread, from kOverdueFrames the caller copies.
    void CatchUp(std::int64_t logFrames);

private:
    void CopyWhenAsked();

    std::optional<Database> connection;
    std::mutex copying;  // held while the log is copied
    std::mutex asking;
    std::condition_variable asked;
    bool due = false;
    bool stopping = false;
    std::thread thread;
};

}  // namespace localserver
