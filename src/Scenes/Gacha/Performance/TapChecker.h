#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/ui/event_handlers.h"

namespace Zavel::Scenes::Gacha::Performance {

// A tap area of the draw performances. It is shown, in front of its siblings, only while a
// wait runs, so a tap outside a wait counts for nothing; every wait starts with a clear flag.
class TapChecker : public engine::Component, public engine::PointerClickHandler {
public:
    bool IsTapped = false;
    std::function<void()> OnTapped;

    engine::Task WaitToTap();
    // Also ends once the game time passes `timeout` seconds; IsTapped then tells which.
    engine::Task WaitToTapWithTimeout(float timeout);

    void OnPointerClick(engine::PointerEvent& event) override;

private:
    void open();
};

}  // namespace Zavel::Scenes::Gacha::Performance
