/*
 * Asks the engine for the free space where the cache folder lies and turns a missing answer into
 * 0.
 */
#include "Common/Utility/StorageChecker.h"

#include "engine/storage/app_paths.h"
#include "engine/storage/files.h"

namespace Zavel::Common::Utility {

std::int64_t StorageChecker::GetRemainStorageSize() {
    auto bytes = engine::FreeBytes(engine::AppPaths::CacheDirectory());
    return bytes ? static_cast<std::int64_t>(*bytes) : 0;
}

}  // namespace Zavel::Common::Utility
