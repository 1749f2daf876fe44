#pragma once

#include <vector>

#include "Common/Error/ServerLog.h"

namespace Zavel::TestSupport {

// Records the reports that pass the server log's suppression while alive.
class ServerLogCapture {
public:
    ServerLogCapture() {
        Common::Error::ServerLog::SetSender(
            [this](const Common::Error::ServerLog::Request& r) { reports.push_back(r); });
    }
    ServerLogCapture(const ServerLogCapture&) = delete;
    ~ServerLogCapture() { Common::Error::ServerLog::SetSender(nullptr); }

    std::vector<Common::Error::ServerLog::Request> reports;
};

}  // namespace Zavel::TestSupport
