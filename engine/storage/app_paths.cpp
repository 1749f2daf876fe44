/*
 * Keeps one record for each of three folders behind a single mutex. Choose stores an override and
 * marks the record stale; Resolve works out the path on the next request, remembers it, and for
 * data and cache tries to create the folder if it is missing. ApplyCommandLine feeds Choose from
 * argv, so it has to run before code that asks for a folder and keeps the answer.
 */
#include "engine/storage/app_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

enum class Folder { Data, Cache, Content };

struct FolderState {
    fs::path chosen;  // empty: the default
    fs::path resolved;
    bool ready = false;
    bool failureReported = false;
};

struct PathsState {
    std::mutex mutex;
    std::array<FolderState, 3> folders;
};

PathsState& State() {
    static PathsState state;
    return state;
}

// An unset or empty HOME falls back to the user database; with neither, the result is empty. The
// entry's text is copied into the returned path, since getpwuid hands out storage that a later
// call may overwrite; Resolve holds its lock meanwhile.
fs::path Home() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr) {
        return entry->pw_dir;
    }
    return {};
}

// An XDG base folder must be absolute; an empty or relative value is ignored.
fs::path XdgBase(const char* variable, const char* underHome) {
    if (const char* value = std::getenv(variable); value != nullptr) {
        fs::path path(value);
        if (path.is_absolute()) {
            return path;
        }
    }
    return Home() / underHome;
}

fs::path DefaultOf(Folder folder) {
    switch (folder) {
        case Folder::Data:
            return XdgBase("XDG_DATA_HOME", ".local/share") / "zavel";
        case Folder::Cache:
            return XdgBase("XDG_CACHE_HOME", ".cache") / "zavel";
        case Folder::Content:
            break;
    }
    return ZAVEL_DEFAULT_CONTENT_DIR;
}

fs::path Resolve(Folder folder) {
    std::string failure;
    fs::path resolved;
    {
        PathsState& state = State();
        std::lock_guard lock(state.mutex);
        FolderState& entry = state.folders[static_cast<std::size_t>(folder)];
        if (!entry.ready) {
            // The environment is read here once, so a later change to HOME or the XDG variables
            // has no effect until Choose resets the entry.
            entry.resolved = entry.chosen.empty() ? DefaultOf(folder) : entry.chosen;
            entry.ready = true;
        }
        // Checked at every use: clearing the cache removes the folder itself.
        if (folder != Folder::Content) {
            std::error_code error = CreateDirectories(entry.resolved, fs::perms::owner_all);
            if (error && !entry.failureReported) {
                entry.failureReported = true;
                failure = "cannot create " + entry.resolved.string() + ": " + error.message();
            }
        }
        resolved = entry.resolved;
    }
    // Logged outside the lock: a log listener may ask for a folder.
    if (!failure.empty()) {
        Log::Error(failure);
    }
    return resolved;
}

void Choose(Folder folder, const fs::path& path) {
    std::error_code error;
    // Absolute now, so that a later change of the working folder moves nothing.
    fs::path absolute = path.empty() ? path : fs::absolute(path, error);
    PathsState& state = State();
    std::lock_guard lock(state.mutex);
    FolderState& entry = state.folders[static_cast<std::size_t>(folder)];
    // A path that cannot be made absolute is kept as given. An empty path stays empty, which makes
    // Resolve take the default.
    entry.chosen = error ? path : absolute;
    entry.ready = false;
    entry.failureReported = false;
}

struct Flag {
    std::string_view name;
    Folder folder;
};

constexpr std::array<Flag, 3> kFlags = {{
    {"--data-dir", Folder::Data},
    {"--cache-dir", Folder::Cache},
    {"--content-dir", Folder::Content},
}};

const Flag* FindFlag(std::string_view argument) {
    for (const Flag& flag : kFlags) {
        // The name must end the argument or be followed by '=': "--data-dir=/x" matches,
        // "--data-directory" does not.
        if (argument.starts_with(flag.name) &&
            (argument.size() == flag.name.size() || argument[flag.name.size()] == '=')) {
            return &flag;
        }
    }
    return nullptr;
}

}  // namespace

fs::path AppPaths::DataDirectory() {
    return Resolve(Folder::Data);
}
fs::path AppPaths::CacheDirectory() {
    return Resolve(Folder::Cache);
}
fs::path AppPaths::ContentDirectory() {
    return Resolve(Folder::Content);
}

void AppPaths::SetDataDirectory(const fs::path& path) {
    Choose(Folder::Data, path);
}
void AppPaths::SetCacheDirectory(const fs::path& path) {
    Choose(Folder::Cache, path);
}
void AppPaths::SetContentDirectory(const fs::path& path) {
    Choose(Folder::Content, path);
}

bool AppPaths::ApplyCommandLine(int& argc, char** argv) {
    bool complete = true;
    // Kept arguments are written back at index kept, which never passes i, so argv is compacted in
    // place: "game --data-dir /x level1" becomes "game level1" with argc 2.
    int kept = argc > 0 ? 1 : 0;  // the program's own name stays
    bool passThrough = false;
    for (int i = kept; i < argc; ++i) {
        std::string_view argument = argv[i];
        passThrough = passThrough || argument == "--";
        const Flag* flag = passThrough ? nullptr : FindFlag(argument);
        if (flag == nullptr) {
            argv[kept++] = argv[i];
            continue;
        }
        std::string_view value;
        if (argument.size() > flag->name.size()) {
            value = argument.substr(flag->name.size() + 1);
        } else if (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--")) {
            value = argv[++i];
        }
        // Reached by "--data-dir=", by a flag at the end, or by one followed by another "--"
        // argument. The flag is still removed, and that next argument is handled on its own.
        if (value.empty()) {
            Log::Error(std::string(flag->name) + " needs a folder");
            complete = false;
            continue;
        }
        Choose(flag->folder, value);
    }
    argc = kept;
    // Restores the null that ends argv; the slot exists, as kept is at most the old argc.
    argv[argc] = nullptr;
    return complete;
}

}  // namespace engine
