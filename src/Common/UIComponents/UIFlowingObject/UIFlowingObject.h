#pragma once

#include "engine/animation/easing.h"
#include "engine/animation/sequence.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Common::UIComponents {

// A ticker scrolling a content too wide for its frame leftwards through it, then pausing and
// jumping back, optionally again and again.
class UIFlowingObject : public engine::Component {
public:
    // Nothing while a pass runs or when the target fits the frame.
    void PlayAnimation();
    // Puts the target back at its start without completing the pass.
    void StopAnimation();
    bool IsLoopAnimation() const { return isLoopAnimation; }
    void SetIsLoopAnimation(bool value) { isLoopAnimation = value; }
    bool IsAnimation() const { return isAnimation; }

    // Editor values; the frame is the component's own rectangle unless set.
    engine::Ref<engine::RectTransform> frameRectTransform;
    engine::Ref<engine::RectTransform> target;
    engine::Ease easing = engine::Ease::Linear;
    // Units per second.
    float animationSpeed = 75;
    float coolTime = 0;
    bool isAutoAnimation = false;
    bool isLoopAnimation = false;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void setTargetX(float x) const;

    float startAnimationPosition = 0;
    float endAnimationPosition = 0;
    bool isAnimation = false;
    engine::SequencePtr flowingTelopSequence;
};

}  // namespace Zavel::Common::UIComponents
