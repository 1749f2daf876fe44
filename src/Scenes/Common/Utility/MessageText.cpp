/*
 * Fetches message master texts by id and fills in their arguments, sending formatting faults to
 * the server log.
 */
#include "Scenes/Common/Utility/MessageText.h"

#include "Common/Error/ServerLog.h"
#include "Common/Master/MasterManager.h"
#include "engine/text/format_fault.h"

namespace Zavel::Scenes::Common::Utility {

std::string MessageText(const std::string& id, std::span<const engine::FormatArg> args) {
    namespace Error = Zavel::Common::Error;
    const std::string format =
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(id);
    engine::FormattedText formatted = engine::FormatWithFault(format, args);
    // The report does not end the call: the text that came with the fault is still returned.
    if (formatted.fault) {
        Error::ServerLog::SendError(Error::ServerLog::Request::Tag::NotHandleException,
                                    "message text " + id + ": " + *formatted.fault,
                                    Error::ServerLog::ExcludeType::TagAndMessageEqual);
    }
    return std::move(formatted.text);
}

std::string MessageTextOrEmpty(const std::string& id) {
    // An empty id is answered here, before the master is asked for it.
    return id.empty() ? std::string()
                      : Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(id);
}

}  // namespace Zavel::Scenes::Common::Utility
