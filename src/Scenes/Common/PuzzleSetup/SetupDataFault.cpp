/*
 * Passes the message to the server log as an error under one fixed tag, so only the message tells
 * faults apart.
 */
#include "Scenes/Common/PuzzleSetup/SetupDataFault.h"

#include "Common/Error/ServerLog.h"

namespace Zavel::Scenes::Common::PuzzleSetup {

using Zavel::Common::Error::ServerLog;

void ReportSetupDataFault(std::string_view message) {
    ServerLog::SendError(ServerLog::Request::Tag::NotHandleException, message,
                         ServerLog::ExcludeType::TagAndMessageEqual);
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup
