#include "Common/UIComponents/UIButton/SingleActionInvoker.h"

namespace Zavel::Common::UIComponents {

bool SingleActionInvoker::InvokeAction(const std::function<void()>& action) {
    if (!action || isActionProcessing) {
        return false;
    }
    isActionProcessing = true;
    // Cleared also when the action throws, or every later button would stay refused.
    struct Clear {
        ~Clear() { isActionProcessing = false; }
    } clear;
    action();
    return true;
}

}  // namespace Zavel::Common::UIComponents
