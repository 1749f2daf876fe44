/*
 * Looks up the free bytes of the cache folder; a failed lookup is logged and gives 0, the same
 * value as a full disk.
 */
#include "engine/device/free_space.h"

#include "engine/core/log.h"
#include "engine/storage/app_paths.h"
#include "engine/storage/files.h"

namespace engine {

std::uint64_t CacheFolderFreeBytes() {
    std::filesystem::path folder = AppPaths::CacheDirectory();
    if (std::optional<std::uint64_t> free = FreeBytes(folder)) {
        return *free;
    }
    Log::Error("cannot read the free space of " + folder.string());
    return 0;
}

}  // namespace engine
