#pragma once

#include <cstdint>

namespace engine {

// Free bytes an unprivileged process may still write on the file system that holds the cache
// folder, which downloads are checked against; 0, with a logged error, when it cannot be read.
std::uint64_t CacheFolderFreeBytes();

}  // namespace engine
