#pragma once

#include <set>

namespace Zavel::Common::ExclusiveControl {

// Named process-wide locks that keep two pieces of UI from running at once.
// A held lock is refused at once, never waited for; every scene change frees them all.
class ExclusiveControlManager {
public:
    enum class ControlGroup { DetailPopup = 0 };

    static bool GetLock(ControlGroup group) { return Lock().insert(group).second; }
    static void ReleaseLock(ControlGroup group) { Lock().erase(group); }
    static void ReleaseAllLock() { Lock().clear(); }

private:
    static std::set<ControlGroup>& Lock() {
        static std::set<ControlGroup> lock;
        return lock;
    }
};

}  // namespace Zavel::Common::ExclusiveControl
