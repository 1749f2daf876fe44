#pragma once

#include <gtest/gtest.h>

#include "Common/Error/ServerLog.h"

namespace Zavel::TestSupport {

// The server log's suppression lasts for the process run; each test starts as a fresh run,
// so no test passes or fails by which reports an earlier one sent.
class ServerLogReset : public ::testing::EmptyTestEventListener {
public:
    // Call from a static initialiser of each test binary that links the game.
    static bool Install() {
        ::testing::UnitTest::GetInstance()->listeners().Append(new ServerLogReset);
        return true;
    }

private:
    void OnTestStart(const ::testing::TestInfo&) override {
        Zavel::Common::Error::ServerLog::Reset();
    }
};

}  // namespace Zavel::TestSupport
