#include "Common/Error/ServerLog.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "Common/Network/Http/HttpManager.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Zavel::Common::Error {

void ServerLog::SendWarning(Request::Tag tag, std::string_view message, ExcludeType excludeType) {
    Send(Request::ErrorType::Warning, tag, message, excludeType, nullptr, nullptr);
}

void ServerLog::SendError(Request::Tag tag, std::string_view message, ExcludeType excludeType) {
    Send(Request::ErrorType::Error, tag, message, excludeType, nullptr, nullptr);
}

void ServerLog::SendFatal(Request::Tag tag, std::string_view message, ExcludeType excludeType) {
    Send(Request::ErrorType::Fatal, tag, message, excludeType, nullptr, nullptr);
}

bool ServerLog::SendFatal(Request::Tag tag, std::string_view message,
                          std::function<void(const Response&)> onSuccess,
                          std::function<void()> onError, ExcludeType excludeType) {
    return Send(Request::ErrorType::Fatal, tag, message, excludeType, std::move(onSuccess),
                std::move(onError));
}

void ServerLog::SetSender(Sender sender) {
    CurrentSender() = std::move(sender);
}

void ServerLog::Reset() {
    Sent() = {};
}

bool ServerLog::IsSuppressed(Request::Tag tag, std::string_view message, ExcludeType excludeType) {
    // Recorded before sending, so that a report that fails is not sent again.
    ExcludeCheckData& sent = Sent();
    if (excludeType == ExcludeType::TagAndMessageEqual) {
        return !sent.sentMessages[tag].emplace(message).second;
    }
    if (excludeType == ExcludeType::TagEqual) {
        return !sent.sentTags.insert(tag).second;
    }
    return false;
}

bool ServerLog::Send(Request::ErrorType errorType, Request::Tag tag, std::string_view message,
                     ExcludeType excludeType, std::function<void(const Response&)> onSuccess,
                     std::function<void()> onError) {
    if (IsSuppressed(tag, message, excludeType)) {
        return false;
    }
    std::string line(Json::EnumToName(tag).value_or("?"));
    line.append(":").append(message);
    if (errorType == Request::ErrorType::Warning) {
        engine::Log::Warning(line);
    } else {
        engine::Log::Error(line);
    }
    Request request(errorType, tag, std::string(message));
    if (const Sender& sender = CurrentSender()) {
        sender(request);
        return true;
    }
    // A report that does not get through shows nothing: no overlay, no retry, no dialog. A
    // server error in its answer is the server speaking to the player and shows as any
    // does, but for the fatal report, after which the app ends.
    Network::Http::RequestOption option;
    option.IsShowLoading = false;
    option.IsNoResponseErrorManualRetry = false;
    option.IsNoResponseErrorNoManualRetryShowErrorMessage = false;
    option.AutoRetryCount = 0;
    option.IsServerErrorProcessShown = errorType != Request::ErrorType::Fatal;
    option.ErrorCallback = onError;
    try {
        if (!engine::Runtime::Exists()) {
            throw std::runtime_error("no runtime to send from");
        }
        Network::Http::HttpManager::SendRequest<Request, Response>(
            request,
            [onSuccess](const Response& response) {
                if (onSuccess) {
                    onSuccess(response);
                }
            },
            std::move(option));
    } catch (const std::exception& e) {
        // A report that cannot even be built is dropped like one that fails.
        engine::Log::Warning(std::string("error log not sent: ") + e.what());
        if (onError) {
            onError();
        }
    }
    return true;
}

ServerLog::ExcludeCheckData& ServerLog::Sent() {
    static ExcludeCheckData excludeCheckData;
    return excludeCheckData;
}

ServerLog::Sender& ServerLog::CurrentSender() {
    static Sender sender;
    return sender;
}

}  // namespace Zavel::Common::Error
