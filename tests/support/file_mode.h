#pragma once

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

namespace Zavel::TestSupport {

// A file's permission bits, as the storage tests check what the game creates.
inline mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return info.st_mode & 07777;
}

}  // namespace Zavel::TestSupport
