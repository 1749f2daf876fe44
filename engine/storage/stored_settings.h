#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/settings_format.h"

namespace engine {

// A persistent map from names to texts (UTF-8), 32-bit ints or floats, kept
// in one file. Changes stay in memory until Save, which replaces the whole
// file in one atomic step (owner-only), so a DeleteAll followed by Sets and a
// Save never leaves a half-written store, and then writes the same text to its
// last good copy "<file>.backup" beside it. Nothing is saved on destruction.
// Not thread-safe: use it from the main thread.
class StoredSettings {
public:
    // Loads the file, or its last good copy when the file is missing, unreadable
    // or damaged (one logged error). Finding neither gives an empty store, with
    // one logged error unless both are simply missing (a first start). A damaged
    // file is never overwritten: the next Save first renames it to
    // "<its name>.damaged-N".
    explicit StoredSettings(std::filesystem::path path);

    StoredSettings(StoredSettings&&) = default;
    StoredSettings& operator=(StoredSettings&&) = default;

    // The store the game uses: the data folder's "settings" file, loaded on
    // first use.
    static StoredSettings& Shared();
    // Reloads the shared store from `path` (an empty path: the default file).
    // References from Shared() stay valid.
    static void SetSharedPath(const std::filesystem::path& path);

    // A missing key, or one holding another type, gives the default.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store; on failure logs an error, keeps the old file and
    // returns false. A failure to write the last good copy is logged only.
    bool Save();

    const std::filesystem::path& Path() const { return path; }

    static std::filesystem::path BackupPath(const std::filesystem::path& path);

private:
    void Load();
    bool KeepDamagedFilesAside();
    void Put(std::string_view key, StoredValue value);

    std::filesystem::path path;
    StoredEntries entries;
    // Files found damaged at load, to be renamed aside before the first save.
    std::vector<std::filesystem::path> damagedFiles;
};

}  // namespace engine
