#pragma once

#include "Common/SingletonComponent.h"
#include "engine/core/object.h"

namespace Zavel::Common::Touch {

// The full-screen touch blocker with a nesting count: shown while at least one stop is
// held. The object carries the canvas with the full-screen touch catcher.
class TouchStopper : public SingletonComponent<TouchStopper> {
public:
    void TouchStop();
    // Throws std::logic_error "touch stop cancel illegal call" when no stop is held.
    void TouchStopCancel();
    // Follows the new scene's main camera; the count is kept.
    void OnSceneChange();

    int StopCount() const { return stopCounter; }

    // The instance when one exists; never makes one (hooks at teardown call this).
    static TouchStopper* Existing() { return existing.Get(); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void bindCanvas();

    int stopCounter = 0;
    static inline engine::Ref<TouchStopper> existing;
};

}  // namespace Zavel::Common::Touch
