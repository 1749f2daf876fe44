#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Common::Transition {

// The transition animator and its two transition objects, authored in code.
struct TransitionTemplates {
    static constexpr const char* TransitionAnimator =
        "InBuild/Common/Transition/TransitionAnimator";
    static constexpr const char* FadeTransition = "InBuild/Common/Transition/FadeTransition";
    static constexpr const char* WhiteFadeTransition =
        "InBuild/Common/Transition/WhiteFadeTransition";

    static void Register(engine::TemplateRegistry& registry);
};

}  // namespace Zavel::Common::Transition
