/*
 * Sets or animates the alpha of the graphics under the owner, looking them up anew on each call.
 */
#include "Scenes/Collection/Common/CrossFader.h"

#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"

namespace Zavel::Scenes::Collection::Common {

void CrossFader::FadeIn(float duration) {
    CrossFadeAlpha(0, 1, duration);
}

void CrossFader::SetOpaque() {
    SetAlpha(1);
}

void CrossFader::SetAlpha(float alpha) {
    for (engine::Graphic* graphic : Owner().GetComponentsInChildren<engine::Graphic>(true)) {
        graphic->CrossFadeAlpha(alpha, 0, true);
    }
}

void CrossFader::CrossFadeAlpha(float fromAlpha, float toAlpha, float duration) {
    for (engine::Graphic* graphic : Owner().GetComponentsInChildren<engine::Graphic>(true)) {
        // This fade of no length puts the start value in place, so the next one runs from
        // `fromAlpha` and not from the current alpha.
        graphic->CrossFadeAlpha(fromAlpha, 0, true);
        graphic->CrossFadeAlpha(toAlpha, duration, true);
    }
}

}  // namespace Zavel::Scenes::Collection::Common
