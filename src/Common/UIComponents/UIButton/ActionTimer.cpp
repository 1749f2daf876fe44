#include "Common/UIComponents/UIButton/ActionTimer.h"

namespace Zavel::Common::UIComponents {

engine::Task ActionTimer::Start() {
    if (!observer) {
        co_return;
    }
    co_await engine::WaitSeconds{waitTimeSec};
    observer->OnTime();
}

}  // namespace Zavel::Common::UIComponents
