#pragma once

#include <string>

#include "engine/core/task.h"

namespace Zavel::Common::Error {

// What the Error scene does while it loads: one fatal "NotHandleException"
// report of the exception, then the end of the application. The end does not
// wait for ever: at once when the report is suppressed (an earlier exception
// of this run sent it), else after its answer, its failure or waitLimitSeconds
// of real time (an answer turned into a server error process calls neither).
class FatalReport {
public:
    static constexpr double waitLimitSeconds = 10.0;

    static engine::Task SendAndQuit(std::string errorMessage, std::string stackTrace);
};

}  // namespace Zavel::Common::Error
