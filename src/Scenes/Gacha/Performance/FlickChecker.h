#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/task.h"
#include "engine/ui/event_handlers.h"

namespace Zavel::Scenes::Gacha::Performance {

// The flick area that opens a draw: a drag counts when it ends farther than `minMagnitude`
// (local units of the area) from where it began. Shown only while a wait runs.
class FlickChecker : public engine::Component,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
public:
    bool IsFlicked() const { return isFlicked; }

    engine::Task WaitToFlick(float minMagnitude);

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& /*event*/) override {}
    void OnEndDrag(engine::PointerEvent& event) override;

    float minMagnitude = 0;

private:
    bool isFlicked = false;
    engine::Vec2 flickBegin{};
};

}  // namespace Zavel::Scenes::Gacha::Performance
