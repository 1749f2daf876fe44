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

template <typename T>
T GetAs(const StoredEntries& entries, std::string_view key, T defaultValue) {
    auto it = entries.find(key);
    if (it == entries.end()) {
        return defaultValue;
    }
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

StoredEntries Load(const fs::path& path) {
    std::error_code error;
    if (fs::status(path, error).type() == fs::file_type::not_found) {
        return {};
    }
    std::optional<std::string> text = ReadAllText(path);
    if (!text) {
        Log::Error("stored settings: cannot read " + path.string() + "; starting empty");
        return {};
    }
    SettingsDecodeResult decoded = DecodeSettings(*text);
    if (!decoded.entries) {
        Log::Error("stored settings: " + path.string() + " is damaged (" + decoded.problem +
                   "); starting empty");
        return {};
    }
    return std::move(*decoded.entries);
}

fs::path DefaultSharedPath() {
    return AppPaths::DataDirectory() / "settings";
}

std::optional<StoredSettings>& SharedSlot() {
    static std::optional<StoredSettings> shared;
    return shared;
}

}  // namespace

StoredSettings::StoredSettings(fs::path path) : path(std::move(path)) {
    // Only earlier runs' interrupted saves can have left these; they may hold
    // the device id.
    DeleteAtomicWriteLeftovers(this->path);
    entries = Load(this->path);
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

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    Put(key, StoredValue(std::in_place_type<std::string>, value));
}

void StoredSettings::SetInt(std::string_view key, std::int32_t value) {
    Put(key, value);
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void StoredSettings::Put(std::string_view key, StoredValue value) {
    auto it = entries.find(key);
    if (it == entries.end()) {
        entries.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

bool StoredSettings::HasKey(std::string_view key) const {
    return entries.contains(key);
}

void StoredSettings::DeleteKey(std::string_view key) {
    auto it = entries.find(key);
    if (it != entries.end()) {
        entries.erase(it);
    }
}

void StoredSettings::DeleteAll() {
    entries.clear();
}

bool StoredSettings::Save() {
    std::error_code error;
    if (path.has_parent_path()) {
        error = CreateDirectories(path.parent_path(), fs::perms::owner_all);
    }
    if (!error) {
        std::string text = EncodeSettings(entries);
        error = WriteAllBytesAtomic(
            path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }
    if (error) {
        Log::Error("stored settings: cannot save " + path.string() + ": " + error.message());
        return false;
    }
    return true;
}

}  // namespace engine
