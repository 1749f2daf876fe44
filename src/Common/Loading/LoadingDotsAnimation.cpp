#include "Common/Loading/LoadingDotsAnimation.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"

namespace Zavel::Common::Loading {

void LoadingDotsAnimation::OnUpdate() {
    std::size_t count = Owner().ChildCount();
    if (count == 0) {
        return;
    }
    // Unscaled, so the animation runs on while a pause sets the time scale to 0.
    auto lit =
        static_cast<std::size_t>(std::floor(engine::Time::UnscaledTime() / StepSeconds)) % count;
    for (std::size_t i = 0; i < count; ++i) {
        if (auto* graphic = Owner().Child(i)->GetComponent<engine::Graphic>()) {
            engine::Color c = graphic->GetColor();
            c.a = i == lit ? 1.0f : 0.35f;
            graphic->SetColor(c);
        }
    }
}

}  // namespace Zavel::Common::Loading
