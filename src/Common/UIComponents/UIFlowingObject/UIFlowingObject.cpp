/*
 * Scrolls target to the left when it runs past the right edge of its frame. PlayAnimation measures
 * both in world space, remembers the starting x and runs a sequence of one move and one pause; on
 * completion the target jumps back and, if looping, PlayAnimation measures and starts again.
 * isAnimation marks a run in progress, and StopAnimation relies on it to restore the starting x
 * only after a run began.
 */
#include "Common/UIComponents/UIFlowingObject/UIFlowingObject.h"

#include <cmath>

#include "engine/animation/tween_shortcuts.h"
#include "engine/animation/tweens.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace Zavel::Common::UIComponents {

namespace {

// The rectangle's box in world space from its lower-left and upper-right corners.
engine::Rect WorldRect(const engine::RectTransform& rect) {
    const engine::Rect local = rect.GetRect();
    const engine::Transform& t = rect.Owner().GetTransform();
    const engine::Vec3 first = t.TransformPoint({local.x, local.y, 0});
    const engine::Vec3 third = t.TransformPoint({local.XMax(), local.YMax(), 0});
    return {first.x, first.y, std::fabs(third.x - first.x), std::fabs(first.y - third.y)};
}

}  // namespace

void UIFlowingObject::OnStart() {
    if (!frameRectTransform.Get()) {
        frameRectTransform = &engine::RectTransform::Of(Owner());
    }
    if (isAutoAnimation) {
        PlayAnimation();
    }
}

void UIFlowingObject::OnDestroy() {
    if (flowingTelopSequence) {
        flowingTelopSequence->Kill();
    }
}

void UIFlowingObject::OnCloned(const engine::CloneMap& map) {
    frameRectTransform = map.Remap(frameRectTransform);
    target = map.Remap(target);
    isAnimation = false;
    // The sequence drives the original's target; a clone that kept it could kill that run.
    flowingTelopSequence = nullptr;
}

void UIFlowingObject::PlayAnimation() {
    engine::RectTransform* frame = frameRectTransform.Get();
    engine::RectTransform* content = target.Get();
    // The negated comparison also refuses a NaN speed; 0 would break the division for the
    // duration.
    if (isAnimation || !frame || !content || !(animationSpeed > 0)) {
        return;
    }
    const engine::Rect frameWorld = WorldRect(*frame);
    const engine::Rect targetWorld = WorldRect(*content);
    // A target ending exactly at the frame's edge fits too.
    if (frameWorld.XMax() >= targetWorld.XMax()) {
        // Leaves isAnimation unset, so a later call measures again; this also ends a loop once
        // target fits.
        return;
    }
    isAnimation = true;
    startAnimationPosition = content->Owner().GetTransform().LocalPosition().x;
    const engine::Vec3 offset{targetWorld.x - frameWorld.x, targetWorld.y - frameWorld.y, 0};
    // The offset in the 640-unit reference width, centred on the screen.
    float reference = offset.x;
    if (engine::Camera* camera = engine::Camera::Main()) {
        // A viewport x of 0.75 becomes 480 - 320 = 160, and the middle, 0.5, becomes 0.
        reference = camera->WorldToViewportPoint(offset).x * 640 - 320;
    }
    const float width = content->SizeDelta().x;
    // From 100 with a reference of 20 and a width of 300 the end is -220; at speed 100 the
    // duration is 300 / 100 = 3, from the width alone.
    endAnimationPosition = startAnimationPosition - (reference + width);

    engine::TweenPtr move =
        engine::TweenLocalX(content->Owner(), endAnimationPosition, width / animationSpeed);
    move->SetEasing(easing);
    flowingTelopSequence = engine::Tweens::NewSequence();
    flowingTelopSequence->Append(move);
    flowingTelopSequence->AppendInterval(coolTime);
    const engine::Ref<UIFlowingObject> self(this);
    flowingTelopSequence->OnComplete([self] {
        UIFlowingObject* ticker = self.Get();
        if (!ticker) {
            return;
        }
        // Both resets come before the replay: PlayAnimation returns while the flag is set, and
        // takes the current x as its next start.
        ticker->isAnimation = false;
        ticker->setTargetX(ticker->startAnimationPosition);
        if (ticker->isLoopAnimation) {
            ticker->PlayAnimation();
        }
    });
}

void UIFlowingObject::StopAnimation() {
    if (!isAnimation) {
        return;
    }
    if (flowingTelopSequence) {
        flowingTelopSequence->Kill();
        flowingTelopSequence = nullptr;
    }
    isAnimation = false;
    setTargetX(startAnimationPosition);
}

void UIFlowingObject::setTargetX(float x) const {
    if (engine::RectTransform* content = target.Get()) {
        engine::Transform& t = content->Owner().GetTransform();
        const engine::Vec3 p = t.LocalPosition();
        t.SetLocalPosition({x, p.y, p.z});
    }
}

}  // namespace Zavel::Common::UIComponents
