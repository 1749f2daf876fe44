#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "src/Common/Network/Http/Protocol/ErrorLogRequest.h"

namespace Zavel::Common::Error {

// Reports to the server's error log, each suppressed for the rest of the
// process run by tag, by tag and message, or never. Main thread only.
class ServerLog {
public:
    using Request = Network::Http::Protocol::ErrorLogRequest;
    enum class ExcludeType { TagEqual = 0, TagAndMessageEqual = 1, NoExclude = 2 };

    static void SendWarning(Request::Tag tag, std::string_view message, ExcludeType excludeType);
    static void SendError(Request::Tag tag, std::string_view message, ExcludeType excludeType);
    static void SendFatal(Request::Tag tag, std::string_view message, ExcludeType excludeType);

    // Where a report that passed suppression goes. The request pipeline
    // installs its sender; until then reports stop at the engine log.
    using Sender = std::function<void(const Request&)>;
    static void SetSender(Sender sender);

private:
    static void Send(Request::ErrorType errorType, Request::Tag tag, std::string_view message,
                     ExcludeType excludeType);

    // A tag without messages records that the tag was sent.
    static std::map<Request::Tag, std::set<std::string, std::less<>>>& ExcludeCheckData();
    static Sender& CurrentSender();
};

}  // namespace Zavel::Common::Error
