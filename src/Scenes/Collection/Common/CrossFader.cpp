#include "Scenes/Collection/Common/CrossFader.h"

#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"

namespace Zavel::Scenes::Collection::Common {

void CrossFader::FadeIn(float duration) {
    for (engine::Graphic* graphic : Owner().GetComponentsInChildren<engine::Graphic>(true)) {
        graphic->CrossFadeAlpha(0, 0, true);
        graphic->CrossFadeAlpha(1, duration, true);
    }
}

void CrossFader::SetOpaque() {
    FadeIn(0);
}

}  // namespace Zavel::Scenes::Collection::Common
