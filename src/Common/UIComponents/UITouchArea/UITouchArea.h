#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/ui/event_trigger.h"

namespace Zavel::Common::UIComponents {

// A touch surface reporting down, up, click and drag with points in its own coordinates and
// movement in reference-screen units (640 × 1136), whatever the device's resolution.
class UITouchArea : public engine::EventTrigger {
public:
    struct InputData {
        engine::Vec2 PressPosition;
        engine::Vec2 Delta;
        engine::Vec2 Position;
        int PointerId = 0;
    };
    using Action = std::function<void(const InputData&)>;

    void SetTouchDownAction(Action action) { onTouchDownAction = std::move(action); }
    void ResetTouchDownAction() { onTouchDownAction = nullptr; }
    void SetTouchUpAction(Action action) { onTouchUpAction = std::move(action); }
    void ResetTouchUpAction() { onTouchUpAction = nullptr; }
    void SetClickAction(Action action) { onClickAction = std::move(action); }
    void ResetClickAction() { onClickAction = nullptr; }
    void SetDragAction(Action action) { onDragAction = std::move(action); }
    void ResetDragAction() { onDragAction = nullptr; }

    // These four kinds are the area's own: entries authored on the trigger for them do not run.
    void OnPointerDown(engine::PointerEvent& e) override { report(onTouchDownAction, e); }
    void OnPointerUp(engine::PointerEvent& e) override { report(onTouchUpAction, e); }
    void OnPointerClick(engine::PointerEvent& e) override { report(onClickAction, e); }
    void OnDrag(engine::PointerEvent& e) override { report(onDragAction, e); }

    // The factor from screen pixels to reference units for a w × h screen: the reference is
    // matched by width on screens narrower than 640 : 1136, else by height.
    static float ReferenceScale(int width, int height);

private:
    void report(const Action& action, const engine::PointerEvent& e) const;
    engine::Vec2 toLocal(engine::Vec2 screen) const;

    Action onTouchDownAction;
    Action onTouchUpAction;
    Action onClickAction;
    Action onDragAction;
};

}  // namespace Zavel::Common::UIComponents
