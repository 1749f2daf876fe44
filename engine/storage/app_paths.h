#pragma once

#include <filesystem>

namespace engine {

// Where the application keeps its files. Each folder has a default that a
// setter (fed by command-line flags) may replace; an empty path restores the
// default. Data and cache folders are made (owner-only) whenever they are
// asked for and missing. Safe from any thread.
class AppPaths {
public:
    // $XDG_DATA_HOME/zavel, else ~/.local/share/zavel: what must last.
    static std::filesystem::path DataDirectory();
    // $XDG_CACHE_HOME/zavel, else ~/.cache/zavel: what may be fetched again.
    static std::filesystem::path CacheDirectory();
    // The game's shipped read-only content; never created.
    static std::filesystem::path ContentDirectory();

    static void SetDataDirectory(const std::filesystem::path& path);
    static void SetCacheDirectory(const std::filesystem::path& path);
    static void SetContentDirectory(const std::filesystem::path& path);

    // Applies and removes "--data-dir", "--cache-dir" and "--content-dir"
    // (as "--flag value" or "--flag=value") from argv, keeping the other
    // arguments in order; nothing after "--" is looked at. Returns false,
    // after logging an error, when one of them lacks its folder.
    static bool ApplyCommandLine(int& argc, char** argv);
};

}  // namespace engine
