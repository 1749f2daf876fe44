#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "Common/Network/Http/Protocol/ErrorLogRequest.h"
#include "Common/Network/Http/Protocol/ErrorLogResponse.h"

namespace Zavel::Common::Error {

// Reports to the server's error log, each suppressed for the rest of the
// process run by tag, by tag and message, or never. The two kinds keep their
// own records: a tag reported by message (a bad record) must not silence the
// one report by tag alone (the crash). Main thread only.
class ServerLog {
public:
    using Request = Network::Http::Protocol::ErrorLogRequest;
    using Response = Network::Http::Protocol::ErrorLogResponse;
    enum class ExcludeType { TagEqual = 0, TagAndMessageEqual = 1, NoExclude = 2 };

    static void SendWarning(Request::Tag tag, std::string_view message, ExcludeType excludeType);
    static void SendError(Request::Tag tag, std::string_view message, ExcludeType excludeType);
    static void SendFatal(Request::Tag tag, std::string_view message, ExcludeType excludeType);
    // Returns false when the report was suppressed: then neither callback runs.
    static bool SendFatal(Request::Tag tag, std::string_view message,
                          std::function<void(const Response&)> onSuccess,
                          std::function<void()> onError, ExcludeType excludeType);

    // Takes the reports that pass suppression instead of the request pipeline,
    // for tests; callbacks are not called then. Null restores the pipeline.
    using Sender = std::function<void(const Request&)>;
    static void SetSender(Sender sender);
    // Forgets which reports were sent, as at the start of a run, for tests.
    static void Reset();

private:
    static bool Send(Request::ErrorType errorType, Request::Tag tag, std::string_view message,
                     ExcludeType excludeType, std::function<void(const Response&)> onSuccess,
                     std::function<void()> onError);
    static bool IsSuppressed(Request::Tag tag, std::string_view message, ExcludeType excludeType);

    struct ExcludeCheckData {
        std::set<Request::Tag> sentTags;
        std::map<Request::Tag, std::set<std::string, std::less<>>> sentMessages;
    };
    static ExcludeCheckData& Sent();
    static Sender& CurrentSender();
};

}  // namespace Zavel::Common::Error
