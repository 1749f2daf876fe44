#include "src/Common/Error/ServerLog.h"

#include <utility>

#include "engine/core/log.h"

namespace Zavel::Common::Error {

void ServerLog::SendWarning(Request::Tag tag, std::string_view message, ExcludeType excludeType) {
    Send(Request::ErrorType::Warning, tag, message, excludeType);
}

void ServerLog::SendError(Request::Tag tag, std::string_view message, ExcludeType excludeType) {
    Send(Request::ErrorType::Error, tag, message, excludeType);
}

void ServerLog::SendFatal(Request::Tag tag, std::string_view message, ExcludeType excludeType) {
    Send(Request::ErrorType::Fatal, tag, message, excludeType);
}

void ServerLog::SetSender(Sender sender) {
    CurrentSender() = std::move(sender);
}

void ServerLog::Send(Request::ErrorType errorType, Request::Tag tag, std::string_view message,
                     ExcludeType excludeType) {
    // Recorded before sending, so that a report that fails is not sent again.
    auto& sent = ExcludeCheckData();
    if (excludeType == ExcludeType::TagAndMessageEqual) {
        if (!sent[tag].emplace(message).second) {
            return;
        }
    } else if (excludeType == ExcludeType::TagEqual) {
        if (!sent.try_emplace(tag).second) {
            return;
        }
    }
    std::string line(Json::EnumToName(tag).value_or("?"));
    line.append(":").append(message);
    if (errorType == Request::ErrorType::Warning) {
        engine::Log::Warning(line);
    } else {
        engine::Log::Error(line);
    }
    if (const Sender& sender = CurrentSender()) {
        sender(Request(errorType, tag, std::string(message)));
    }
}

std::map<ServerLog::Request::Tag, std::set<std::string, std::less<>>>&
ServerLog::ExcludeCheckData() {
    static std::map<Request::Tag, std::set<std::string, std::less<>>> excludeCheckData;
    return excludeCheckData;
}

ServerLog::Sender& ServerLog::CurrentSender() {
    static Sender sender;
    return sender;
}

}  // namespace Zavel::Common::Error
