#include "Common/Error/FatalReport.h"

#include <memory>

#include "Common/Error/ServerLog.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace Zavel::Common::Error {

engine::Task FatalReport::SendAndQuit(std::string errorMessage, std::string stackTrace) {
    const std::string message = "message=[" + errorMessage + "]\nstackTrace=[" + stackTrace + "]";
    auto isSending = std::make_shared<bool>(true);
    const auto clear = [isSending] { *isSending = false; };
    const bool sent = ServerLog::SendFatal(
        ServerLog::Request::Tag::NotHandleException, message,
        [clear](const ServerLog::Response&) { clear(); }, clear, ServerLog::ExcludeType::TagEqual);
    if (sent) {
        const double deadline = engine::Time::RealtimeSinceStartup() + waitLimitSeconds;
        // A plain pointer: `isSending` stays alive in this frame, and the
        // condition's captures must stay trivial (the wait's temporary is
        // destroyed after the scheduler has dropped the condition).
        const bool* waiting = isSending.get();
        co_await engine::WaitWhile{[waiting, deadline] {
            return *waiting && engine::Time::RealtimeSinceStartup() < deadline;
        }};
    }
    engine::Runtime::Current().Quit();
}

}  // namespace Zavel::Common::Error
