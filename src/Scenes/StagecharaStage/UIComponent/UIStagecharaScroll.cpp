/*
 * Moves the board's content, either by the finger through Drag or by a timed glide through
 * ToScroll, and tells a watcher through IsScroll whether it has moved. Initialize must run first,
 * because until then the limit is zero and Drag holds the content at the origin.
 */
#include "Scenes/StagecharaStage/UIComponent/UIStagecharaScroll.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::StagecharaStage::UIComponent {

void UIStagecharaScroll::Initialize(float maxMassPosX, float maxMassPosY) {
    engine::RectTransform::Of(Owner()).SetSizeDelta(
        {maxMassPosX + merginWidth, maxMassPosY + merginHeight});
    // Far enough that every mass can stand in the middle of the screen.
    limit = {maxMassPosX, maxMassPosY};
}

void UIStagecharaScroll::ToScroll(float x, float y, std::function<void()> callback) {
    StartTask(glide({x, y}, std::move(callback)));
}

engine::Task UIStagecharaScroll::glide(engine::Vec2 to, std::function<void()> callback) {
    const engine::Vec2 from = getPosition();
    double elapsed = 0;
    // Each frame writes a position computed from the start, not from the current place, so a drag
    // during the glide is overwritten on the next frame.
    while (elapsed < glideSeconds) {
        co_await engine::NextFrame{};
        // Capping the time makes the last step end at exactly 1, on the target. Halfway, `rest` is
        // 0.5 and `eased` is already 0.9375.
        elapsed = std::min(glideSeconds, elapsed + engine::Time::DeltaTime());
        const double rest = 1 - elapsed / glideSeconds;
        const auto eased = static_cast<float>(1 - rest * rest * rest * rest);
        Owner().GetTransform().SetLocalPosition(
            {from.x + (to.x - from.x) * eased, from.y + (to.y - from.y) * eased, 0});
    }
    if (callback) {
        callback();
    }
}

void UIStagecharaScroll::Drag(engine::Vec2 delta) {
    const engine::Vec2 at = getPosition();
    // With a limit of 300, content at 280 dragged by 50 stops at 300.
    setPosition({std::clamp(at.x + delta.x, -limit.x, limit.x),
                 std::clamp(at.y + delta.y, -limit.y, limit.y)});
}

bool UIStagecharaScroll::IsScroll(float x, float y) {
    const bool moved = x != prevPosX || y != prevPosY;
    setPrevPos(x, y);
    return moved;
}

engine::Vec2 UIStagecharaScroll::getPosition() const {
    const engine::Vec3 at = Owner().GetTransform().LocalPosition();
    return {at.x, at.y};
}

void UIStagecharaScroll::setPosition(engine::Vec2 at) {
    Owner().GetTransform().SetLocalPosition({at.x, at.y, 0});
}

void UIStagecharaScroll::setPrevPos(float x, float y) {
    prevPosX = x;
    prevPosY = y;
}

}  // namespace Zavel::Scenes::StagecharaStage::UIComponent
