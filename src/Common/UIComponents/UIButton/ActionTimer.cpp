#include "Common/UIComponents/UIButton/ActionTimer.h"

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/frame_phase.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace Zavel::Common::UIComponents {

// The armed timers, each with the component that holds it, counted once a frame in the tasks'
// phase. The list keeps its room, so arming allocates nothing once a few presses have passed.
class ArmedTimers {
public:
    static void Add(engine::Component& owner, ActionTimer& timer) {
        ensureCounting();
        for (const Entry& entry : entries()) {
            if (entry.timer == &timer) {
                return;
            }
        }
        entries().push_back({engine::Ref<engine::Component>(&owner), &timer});
    }
    static void Remove(const ActionTimer& timer) {
        std::erase_if(entries(), [&timer](const Entry& entry) { return entry.timer == &timer; });
    }

private:
    struct Entry {
        engine::Ref<engine::Component> owner;
        ActionTimer* timer;
    };
    static std::vector<Entry>& entries() {
        static std::vector<Entry> list;
        return list;
    }
    // One system for each runtime: its token goes with the runtime's systems, so the next
    // runtime gets its own.
    static void ensureCounting() {
        static std::weak_ptr<int> counting;
        if (!counting.expired()) {
            return;
        }
        auto token = std::make_shared<int>();
        counting = token;
        engine::Runtime::Current().AddSystem(engine::FramePhase::Tasks, [token] { countFrame(); });
    }
    static void countFrame() {
        const std::int64_t frame = engine::Time::FrameCount();
        auto& list = entries();
        // By index: an observer's call may arm or cancel timers, this one's list included.
        for (std::size_t i = 0; i < list.size();) {
            ActionTimer* timer = list[i].timer;
            // A destroyed owner took its timer with it.
            if (!list[i].owner || !timer->armed) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (timer->armedFrame == frame || timer->countedFrame == frame) {
                ++i;
                continue;
            }
            timer->countedFrame = frame;
            timer->elapsed += engine::Time::DeltaTime();
            if (timer->elapsed < timer->waitTimeSec) {
                ++i;
                continue;
            }
            timer->armed = false;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            if (timer->observer) {
                timer->observer->OnTime();
            }
            // The call may have changed the list: walk it again; what was counted is skipped.
            i = 0;
        }
    }
};

void ActionTimer::Arm(engine::Component& owner) {
    armed = true;
    armedFrame = engine::Time::FrameCount();
    elapsed = 0;
    ArmedTimers::Add(owner, *this);
}

void ActionTimer::Cancel() {
    armed = false;
    ArmedTimers::Remove(*this);
}

}  // namespace Zavel::Common::UIComponents
