#pragma once

#include <vector>

#include "Common/Error/ServerLog.h"

namespace Zavel::TestSupport {

// Records the reports that pass the server log's suppression while alive.
class ServerLogCapture {
public:
    ServerLogCapture() {
        Zavel::Common::Error::ServerLog::SetSender(
            [this](const Zavel::Common::Error::ServerLog::Request& r) { reports.push_back(r); });
    }
    ServerLogCapture(const ServerLogCapture&) = delete;
    ~ServerLogCapture() { Zavel::Common::Error::ServerLog::SetSender(nullptr); }

    std::vector<Zavel::Common::Error::ServerLog::Request> reports;
};

}  // namespace Zavel::TestSupport
