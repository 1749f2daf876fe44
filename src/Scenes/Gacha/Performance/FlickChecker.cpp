/*
 * Waits for one long enough drag over its area. WaitToFlick shows the area and sleeps until
 * OnEndDrag raises the shared flag, then hides it again.
 */
#include "Scenes/Gacha/Performance/FlickChecker.h"

#include "engine/core/scene_object.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Gacha::Performance {

namespace {

engine::Vec2 localPoint(engine::SceneObject& area, const engine::PointerEvent& event) {
    engine::Vec2 local{};
    engine::RectTransform::Of(area).ScreenPointToLocalPoint(event.position, event.PressCamera(),
                                                            local);
    return local;
}

}  // namespace

engine::Task FlickChecker::WaitToFlick(float magnitude) {
    minMagnitude = magnitude;
    // Cleared before the area is shown, so an earlier flick cannot end this wait.
    isFlicked = false;
    Owner().SetActive(true);
    Owner().SetAsLastSibling();
    co_await engine::WaitUntil{[this] { return isFlicked; }};
    Owner().SetActive(false);
}

void FlickChecker::OnBeginDrag(engine::PointerEvent& event) {
    flickBegin = localPoint(Owner(), event);
    isFlicked = false;
}

void FlickChecker::OnEndDrag(engine::PointerEvent& event) {
    const engine::Vec2 end = localPoint(Owner(), event);
    // The distance must exceed the limit: with 108, a drag of exactly 108 does not count, and the
    // wait goes on.
    if ((end - flickBegin).Length() > minMagnitude) {
        isFlicked = true;
    }
}

}  // namespace Zavel::Scenes::Gacha::Performance
