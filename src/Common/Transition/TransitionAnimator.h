#pragma once

#include <string>

#include "Common/SingletonComponent.h"
#include "Common/Transition/ITransition.h"
#include "Common/Transition/TransitionPattern.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/task.h"

namespace Zavel::Common::Transition {

// The process-wide maker of transition objects: at most one exists, under this kept object,
// so it survives the scene load between a close and its open.
class TransitionAnimator : public SingletonComponent<TransitionAnimator> {
public:
    using Pattern = Transition::Pattern;

    // Template paths, set by the manager's template.
    std::string fadeTransitionTemplate;
    std::string whiteFadeTransitionTemplate;

    // Replaces any transition with one of `pattern` and starts covering the screen; `None`
    // makes nothing and gives no handle. A time of 0 or less is the pattern's default.
    engine::TaskHandle PlayScreenClose(Pattern pattern, float transitionTime);
    // Uncovers the screen and then destroys the transition; no handle without one.
    engine::TaskHandle PlayScreenOpen();
    ITransition* ActiveTransition() const;

protected:
    void OnCreate() override { ClaimSingleton(SecondInstance::DestroyObject); }

private:
    void InstantiateTransition(Pattern pattern);
    void DisposeActiveTransition();

    engine::Ref<engine::SceneObject> activeTransitionObject;
};

}  // namespace Zavel::Common::Transition
