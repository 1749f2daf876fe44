/*
 * Holds settings in a map in memory, fills it from the main file or else the backup, and writes
 * both on Save. Loading happens in the constructor and only notes which files are damaged; a later
 * Save renames those aside before it writes. The setters and deletes change the map alone. The
 * shared store sits in one static slot, which Shared fills on first use and SetSharedPath refills.
 */
#include "engine/storage/stored_settings.h"

#include <optional>
#include <span>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/app_paths.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// get_if matches the stored type exactly and nothing is converted: after SetInt, GetFloat on the
// same key returns the default.
template <typename T>
T GetAs(const StoredEntries& entries, std::string_view key, T defaultValue) {
    auto it = entries.find(key);
    if (it == entries.end()) {
        return defaultValue;
    }
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

// One copy of the store as read from disk. A missing file is no problem; anything else that
// is not a whole store is, and a damaged regular file is kept aside before it is replaced.
struct ReadCopy {
    // A result has either entries, or `missing` set, or a `problem`, never two of them; Load
    // builds its log line on that.
    std::optional<StoredEntries> entries;
    bool missing = false;
    bool keepAside = false;
    std::string problem;
};

ReadCopy Read(const fs::path& path) {
    std::error_code error;
    const fs::file_type type = fs::status(path, error).type();
    if (type == fs::file_type::not_found) {
        ReadCopy missing;
        missing.missing = true;
        return missing;
    }
    ReadCopy copy;
    // Assumed worth keeping until decoding succeeds. Something other than a regular file, such as
    // a folder, is reported as a problem but not set aside.
    copy.keepAside = type == fs::file_type::regular;
    std::optional<std::string> text = ReadAllText(path);
    if (!text) {
        copy.problem = "cannot be read";
        return copy;
    }
    SettingsDecodeResult decoded = DecodeSettings(*text);
    if (!decoded.entries) {
        copy.problem = "damaged: " + decoded.problem;
        return copy;
    }
    copy.keepAside = false;
    copy.entries = std::move(decoded.entries);
    return copy;
}

// The first free "<name>.damaged-N" beside `path`: an earlier damaged copy may be the one that
// still holds the device id, so none is ever replaced.
fs::path AsideName(const fs::path& path) {
    for (int n = 1;; ++n) {
        // Copied anew each round, because += would otherwise pile up suffixes, as in
        // "settings.damaged-1.damaged-2".
        fs::path aside = path;
        aside += ".damaged-" + std::to_string(n);
        if (!Exists(aside)) {
            return aside;
        }
    }
}

// Passes no mode, so the default applies: the store and its backup are readable and writable by
// the owner alone.
std::error_code WriteText(const fs::path& path, const std::string& text) {
    return WriteAllBytesAtomic(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

fs::path DefaultSharedPath() {
    return AppPaths::DataDirectory() / "settings";
}

std::optional<StoredSettings>& SharedSlot() {
    static std::optional<StoredSettings> shared;
    return shared;
}

}  // namespace

// Appends to the whole name instead of replacing an extension: "a.txt" gives "a.txt.backup".
fs::path StoredSettings::BackupPath(const fs::path& path) {
    fs::path backup = path;
    backup += ".backup";
    return backup;
}

// The parameter hides the member and has been moved from by the time the body runs, hence
// this->path.
StoredSettings::StoredSettings(fs::path path) : path(std::move(path)) {
    // Only earlier runs' interrupted saves can have left these; they may hold
    // the device id.
    DeleteAtomicWriteLeftovers(this->path);
    // Needs its own call: names that begin with "settings.backup.tmp-" do not match the prefix
    // "settings.tmp-".
    DeleteAtomicWriteLeftovers(BackupPath(this->path));
    Load();
}

void StoredSettings::Load() {
    ReadCopy main = Read(path);
    if (main.entries) {
        entries = std::move(*main.entries);
        return;
    }
    const fs::path backupPath = BackupPath(path);
    ReadCopy backup = Read(backupPath);
    // Only noted here. Loading renames nothing, so a damaged file stays in place if no Save
    // follows.
    if (main.keepAside) {
        damagedFiles.push_back(path);
    }
    if (backup.keepAside) {
        damagedFiles.push_back(backupPath);
    }
    if (main.missing && backup.missing) {
        return;
    }
    // One line a start, naming no key or value: the store holds the device id.
    const std::string what =
        "stored settings: " + path.string() + (main.missing ? " is missing" : " " + main.problem);
    if (backup.entries) {
        entries = std::move(*backup.entries);
        Log::Error(what + "; read its last good copy");
    } else if (backup.missing) {
        Log::Error(what + " and has no good copy; starting empty");
    } else {
        Log::Error(what + " and its last good copy " + backup.problem + "; starting empty");
    }
}

StoredSettings& StoredSettings::Shared() {
    std::optional<StoredSettings>& shared = SharedSlot();
    if (!shared) {
        shared.emplace(DefaultSharedPath());
    }
    return *shared;
}

void StoredSettings::SetSharedPath(const fs::path& path) {
    StoredSettings reloaded(path.empty() ? DefaultSharedPath() : path);
    std::optional<StoredSettings>& shared = SharedSlot();
    // Assigning keeps the object alive for holders of a reference; the old store's unsaved changes
    // are dropped. The new store is fully loaded before the slot is touched.
    if (shared) {
        *shared = std::move(reloaded);
    } else {
        shared.emplace(std::move(reloaded));
    }
}

std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) const {
    return GetAs<std::string>(entries, key, std::string(defaultValue));
}

std::int32_t StoredSettings::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return GetAs(entries, key, defaultValue);
}

float StoredSettings::GetFloat(std::string_view key, float defaultValue) const {
    return GetAs(entries, key, defaultValue);
}

// The alternative is named because a string_view does not convert implicitly to std::string.
void StoredSettings::SetString(std::string_view key, std::string_view value) {
    Put(key, StoredValue(std::in_place_type<std::string>, value));
}

void StoredSettings::SetInt(std::string_view key, std::int32_t value) {
    Put(key, value);
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

// Replacing a value may also change its type. The lookup uses the view directly, and a std::string
// key is built only for a new entry.
void StoredSettings::Put(std::string_view key, StoredValue value) {
    auto it = entries.find(key);
    if (it == entries.end()) {
        entries.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

// True whatever the type, so a getter for another type may still return its default.
bool StoredSettings::HasKey(std::string_view key) const {
    return entries.contains(key);
}

void StoredSettings::DeleteKey(std::string_view key) {
    auto it = entries.find(key);
    if (it != entries.end()) {
        entries.erase(it);
    }
}

// Leaves damagedFiles alone, so the next Save still sets those files aside.
void StoredSettings::DeleteAll() {
    entries.clear();
}

// A file leaves the list only once it is dealt with, so after a failure the next Save tries again
// with what remains.
bool StoredSettings::KeepDamagedFilesAside() {
    while (!damagedFiles.empty()) {
        // Refers into the vector, so it must not be used after pop_back.
        const fs::path& damaged = damagedFiles.back();
        std::error_code error;
        const fs::file_type type = fs::symlink_status(damaged, error).type();
        if (type == fs::file_type::regular) {
            const fs::path aside = AsideName(damaged);
            fs::rename(damaged, aside, error);
            if (!error) {
                // It may hold the device id, whoever left it open to others.
                std::error_code ignored;
                fs::permissions(aside, kOwnerReadWrite, ignored);
            }
        } else {
            error.clear();  // gone or replaced since: nothing of it left to keep
        }
        if (error) {
            Log::Error("stored settings: cannot keep the damaged " + damaged.string() +
                       " aside: " + error.message());
            return false;
        }
        damagedFiles.pop_back();
    }
    return true;
}

bool StoredSettings::Save() {
    std::error_code error;
    // A bare file name has no parent, and CreateDirectories rejects an empty path.
    if (path.has_parent_path()) {
        error = CreateDirectories(path.parent_path(), fs::perms::owner_all);
    }
    // Has to come before the write, whose rename would replace the damaged file. A failure is
    // already logged there, hence the plain return.
    if (!error && !KeepDamagedFilesAside()) {
        return false;
    }
    const std::string text = EncodeSettings(entries);
    if (!error) {
        error = WriteText(path, text);
    }
    if (error) {
        Log::Error("stored settings: cannot save " + path.string() + ": " + error.message());
        return false;
    }
    // Written after the store itself, so that it never holds what the store failed to take.
    error = WriteText(BackupPath(path), text);
    // Still a success, since the store itself has been written.
    if (error) {
        Log::Error("stored settings: cannot save the last good copy of " + path.string() + ": " +
                   error.message());
    }
    return true;
}

}  // namespace engine
