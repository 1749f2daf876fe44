#pragma once

#include <functional>

namespace Zavel::Common::UIComponents {

// Refuses a button action invoked while another one runs (actions run synchronously on the
// main thread, so only nested ones are refused).
class SingleActionInvoker {
public:
    static bool InvokeAction(const std::function<void()>& action);
    static bool IsActionProcessing() { return isActionProcessing; }

private:
    static inline bool isActionProcessing = false;
};

}  // namespace Zavel::Common::UIComponents
