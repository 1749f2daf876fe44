#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>

#include "tools/localserver/sqlite_database.h"

namespace localserver {

// Copies the players database's write-ahead log into its file on a connection of its own,
// after a call has left the game API's lock: the copy waits for the disk, and other calls go
// on meanwhile. Each commit is in the log before it returns, so this changes nothing a killed
// server keeps.
class LogCheckpointer {
public:
    // A log this long is copied; about a second of calls at full speed.
    static constexpr std::int64_t kDueFrames = 1000;

    // `file` empty: a database in memory, which has no log.
    explicit LogCheckpointer(const std::filesystem::path& file);

    // Copies the log if it holds `logFrames` >= kDueFrames; a caller that finds a copy under
    // way goes on without one.
    void CatchUp(std::int64_t logFrames);

private:
    std::optional<Database> connection;
    std::mutex copying;
};

}  // namespace localserver
