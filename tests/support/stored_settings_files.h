#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/storage/stored_settings.h"

namespace Zavel::TestSupport {

// Removes a settings file with the copies the store keeps beside it (its last good copy and
// any damaged ones), so that the next load is a first start's.
inline void RemoveStoredSettings(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::filesystem::remove(engine::StoredSettings::BackupPath(path), ignored);
    const std::string damaged = path.filename().string() + ".damaged-";
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    for (std::filesystem::directory_iterator it(folder, ignored), end; !ignored && it != end;
         it.increment(ignored)) {
        if (it->path().filename().string().starts_with(damaged)) {
            std::error_code kept;
            std::filesystem::remove(it->path(), kept);
        }
    }
}

}  // namespace Zavel::TestSupport
