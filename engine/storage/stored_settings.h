#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/settings_format.h"

namespace engine {

// A persistent map from names to texts (UTF-8), 32-bit ints or floats, kept
// in one file. Changes stay in memory until Save, which replaces the whole
// file in one atomic step (owner-only), so a DeleteAll followed by Sets and a
// Save never leaves a half-written store. Nothing is saved on destruction.
// Not thread-safe: use it from the main thread.
class StoredSettings {
public:
    // Loads the file. A missing file gives an empty store; an unreadable or
    // damaged one gives an empty store, one logged error, and stays on disk
    // until the next Save replaces it.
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
    // returns false.
    bool Save();

    const std::filesystem::path& Path() const { return path; }

private:
    void Put(std::string_view key, StoredValue value);

    std::filesystem::path path;
    StoredEntries entries;
};

}  // namespace engine
