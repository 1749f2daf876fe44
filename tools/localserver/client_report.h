#pragma once

#include <optional>
#include <string>

namespace localserver {

struct LoggedRequest;

// A client's error report ("client/error/log") as one line of the server's log:
// "client report: TYPE TAG: MESSAGE", control characters escaped so that a report cannot
// forge lines of its own. Nothing for other requests.
std::optional<std::string> ClientReport(const LoggedRequest& entry);

}  // namespace localserver
