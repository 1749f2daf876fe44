#pragma once

#include <cstdint>

namespace Zavel::Common::Utility {

class StorageChecker {
public:
    // Free bytes of the file system that holds the cache folder; 0 when it cannot be read,
    // so a download that needs space is refused rather than started blind.
    static std::int64_t GetRemainStorageSize();
};

}  // namespace Zavel::Common::Utility
