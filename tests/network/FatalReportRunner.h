#pragma once

#include <string>
#include <utility>

#include "Common/Error/FatalReport.h"
#include "engine/core/component.h"

namespace Zavel::TestSupport {

// What the Error scene runs while it loads, here without the scene around it.
class FatalReportRunner : public engine::Component {
public:
    void Run(std::string message, std::string stackTrace) {
        StartTask(Zavel::Common::Error::FatalReport::SendAndQuit(std::move(message),
                                                                 std::move(stackTrace)));
    }
};

}  // namespace Zavel::TestSupport
