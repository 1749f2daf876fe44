/*
 * Covers the screen with a transition object built for the chosen pattern and destroys that object
 * once the screen is uncovered. The object made by a close is the state its open works on, so an
 * open without an earlier close returns an empty handle.
 */
#include "Common/Transition/TransitionAnimator.h"

#include "Common/Resource/ResourceLoader.h"
#include "engine/core/runtime.h"

namespace Zavel::Common::Transition {

engine::TaskHandle TransitionAnimator::PlayScreenClose(Pattern pattern, float transitionTime) {
    InstantiateTransition(pattern);
    ITransition* transition = ActiveTransition();
    if (!transition) {
        return {};
    }
    // Must come before the close, which reads the time once when it starts its fade.
    transition->SetTransitionTime(transitionTime);
    return transition->PlayScreenClose({});
}

engine::TaskHandle TransitionAnimator::PlayScreenOpen() {
    ITransition* transition = ActiveTransition();
    if (!transition) {
        return {};
    }
    // The callback runs after the fade, when this animator may be gone; the reference is checked
    // then instead of using a stale pointer.
    engine::Ref<TransitionAnimator> self = this;
    return transition->PlayScreenOpen([self] {
        if (TransitionAnimator* animator = self.Get()) {
            animator->DisposeActiveTransition();
        }
    });
}

ITransition* TransitionAnimator::ActiveTransition() const {
    engine::SceneObject* object = activeTransitionObject.Get();
    return object ? object->GetComponent<ITransition>() : nullptr;
}

void TransitionAnimator::InstantiateTransition(Pattern pattern) {
    // Disposing first keeps at most one cover alive; for None this is the whole effect.
    DisposeActiveTransition();
    if (pattern == Pattern::None) {
        return;
    }
    const std::string& path =
        pattern == Pattern::WhiteFade ? whiteFadeTransitionTemplate : fadeTransitionTemplate;
    activeTransitionObject =
        Resource::ResourceLoader::LoadInstantiateInBuildTemplate(path, &Owner());
}

void TransitionAnimator::DisposeActiveTransition() {
    if (engine::SceneObject* object = activeTransitionObject.Get()) {
        engine::SceneObject::Destroy(object);
    }
    activeTransitionObject = nullptr;
}

}  // namespace Zavel::Common::Transition
