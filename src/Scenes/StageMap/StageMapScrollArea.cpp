/*
 * Keeps an object's local y between two limits and passes each new position on to a background
 * image and a callback. Drags, the run after a release, jumps and the tween all end in
 * setScrollPosition, so the limits hold for each of them. Initialize has to come first: before it
 * both limits are 0 and a move lands on 0.
 */
#include "Scenes/StageMap/StageMapScrollArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace Zavel::Scenes::StageMap {

void StageMapScrollArea::Initialize(float listHeight, float highestOpenY,
                                    engine::SceneObject* scrollImage,
                                    std::function<void(float)> scrolled) {
    layerScrollImage = scrollImage;
    onScroll = std::move(scrolled);
    // A list shorter than the screen would give a maximum below zero and a minimum above it,
    // and every drag would jump between the two: such a map stands still.
    positionMax = std::max(0.0f, (listHeight - kScreenHeight) * 0.5f);
    const float highest = std::max(-positionMax, highestOpenY);
    // With a list of 3136 the maximum is 1000. If the highest open stage is at -800, one screen
    // above it is 336, so the minimum is -336; a stage at 500 would pass the list's end, and the
    // minimum stays -1000.
    positionMin = std::min(-std::min(highest + kScreenHeight, positionMax), positionMax);
    setScrollPosition(Position());
}

float StageMapScrollArea::Position() const {
    return Owner().GetTransform().LocalPosition().y;
}

void StageMapScrollArea::OnTouchDown() {
    remainScrollSpeed = 0;
    isRemainScroll = false;
}

void StageMapScrollArea::OnDrag(float deltaY) {
    setScrollPosition(Position() + deltaY);
    // Averages the new step with the old speed, in units per frame: two drags of 10 from rest give
    // 5, then 7.5.
    remainScrollSpeed = (deltaY + remainScrollSpeed) * 0.5f;
}

void StageMapScrollArea::OnTouchUp() {
    isRemainScroll = true;
}

void StageMapScrollArea::GotoY(float y) {
    setScrollPosition(-y);
}

engine::Task StageMapScrollArea::GotoYTween(float y) {
    const float from = Position();
    const float to = -y;
    double t = 0;
    while (t < 1) {
        co_await engine::NextFrame{};
        // t stops at exactly 1, so the last step lands on the target, or on the limit before it.
        t = std::min(1.0, t + engine::Time::DeltaTime());
        // Ease out: quick at first, settling on the stage.
        const float eased = static_cast<float>(1 - (1 - t) * (1 - t));
        setScrollPosition(from + (to - from) * eased);
    }
}

void StageMapScrollArea::OnUpdate() {
    if (std::fabs(remainScrollSpeed) > kStopSpeed) {
        if (isRemainScroll) {
            setScrollPosition(Position() + remainScrollSpeed);
        }
        // The speed decays under a resting finger too, so a drag that pauses before the release
        // runs on only a little.
        remainScrollSpeed *= kDecay;
    } else {
        remainScrollSpeed = 0;
    }
}

void StageMapScrollArea::setScrollPosition(float y) {
    y = std::clamp(y, positionMin, positionMax);
    engine::Transform& transform = Owner().GetTransform();
    const engine::Vec3 at = transform.LocalPosition();
    transform.SetLocalPosition({at.x, y, at.z});
    if (layerScrollImage) {
        engine::Transform& image = layerScrollImage->GetTransform();
        const engine::Vec3 imageAt = image.LocalPosition();
        image.SetLocalPosition({imageAt.x, -0.5f * y, imageAt.z});
    }
    if (onScroll) {
        onScroll(y);
    }
}

}  // namespace Zavel::Scenes::StageMap
