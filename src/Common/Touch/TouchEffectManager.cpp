/*
 * Plays an effect at each point where a touch begins, drawing on a queue of finished effects
 * before copying the template. An effect is out of the queue while it plays and returns through
 * its finish callback, so the pool grows to the number of effects that have overlapped.
 */
#include "Common/Touch/TouchEffectManager.h"

#include <vector>

#include "Common/Touch/TouchTemplates.h"
#include "Common/Touch/UITouchEffect.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"

namespace Zavel::Common::Touch {

void TouchEffectManager::OnCreate() {
    if (!ClaimSingleton(SecondInstance::DestroyComponent)) {
        return;
    }
    existing = this;
    auto& templates = engine::Runtime::Current().Templates();
    // A template that is already set is kept. If none is registered either, the pointer stays null
    // and OnUpdate does nothing.
    if (!touchEffectTemplate && templates.Has(TouchEffectTemplatePath)) {
        auto* effect = templates.Instantiate<UITouchEffect>(TouchEffectTemplatePath, &Owner());
        if (effect) {
            // This instance serves only as the source for copies, so it is kept inactive itself.
            effect->Owner().SetActive(false);
            touchEffectTemplate = effect;
        }
    }
}

void TouchEffectManager::SetTouchEffectTemplate(UITouchEffect* effect) {
    touchEffectTemplate = effect;
}

UITouchEffect* TouchEffectManager::takeEffect() {
    // A queued reference may have gone null since it was added; such entries are dropped until a
    // live one turns up.
    while (!usableTouchEffectQueue.empty()) {
        UITouchEffect* effect = usableTouchEffectQueue.front().Get();
        usableTouchEffectQueue.pop_front();
        if (effect) {
            return effect;
        }
    }
    // Needs a non-null template, which OnUpdate checks before it calls here.
    auto* copy = engine::SceneObject::Instantiate(touchEffectTemplate->Owner(), &Owner(), false);
    return copy->GetComponent<UITouchEffect>();
}

void TouchEffectManager::OnUpdate() {
    if (!isEnableEffect || !touchEffectTemplate) {
        return;
    }
    std::vector<engine::Vec3> points;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.phase != engine::TouchPhase::Began) {
            continue;
        }
        engine::Vec3 point{touch.position.x, touch.position.y, 0};
        // Through the main camera and back: with the game's orthographic camera this is
        // the touch position itself.
        if (auto* camera = engine::Camera::Main()) {
            point = camera->WorldToScreenPoint(camera->ScreenToWorldPoint(point));
            point.z = 0;
        }
        points.push_back(point);
    }
    for (const engine::Vec3& point : points) {
        // Two touches beginning in one frame with one effect queued reuse that one and copy a
        // second.
        UITouchEffect* effect = takeEffect();
        if (!effect) {
            continue;
        }
        effect->Owner().GetTransform().SetPosition(point);
        engine::Ref<UITouchEffect> ref = effect;
        effect->PlayAnimation([this, ref] { usableTouchEffectQueue.push_back(ref); });
    }
}

}  // namespace Zavel::Common::Touch
