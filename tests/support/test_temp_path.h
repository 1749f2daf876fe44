#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace Zavel::TestSupport {

// A path under the test temp folder that belongs to the running test alone: ctest runs the
// tests of one suite side by side, so a fixed name would be shared and raced.
inline std::filesystem::path TestTempPath(const std::string& prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised names hold "/", which would make a folder of the file name.
    std::string name = prefix + "_" + info->test_suite_name() + "_" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return std::filesystem::path(::testing::TempDir()) / name;
}

}  // namespace Zavel::TestSupport
