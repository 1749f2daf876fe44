/*
 * Animates one coverage value and copies it into the cover graphic's alpha. FadeIn and FadeOut
 * share the same task and differ only in the target.
 */
#include "Common/Transition/ScreenFade.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Zavel::Common::Transition {

void ScreenFade::SetCover(engine::Graphic* graphic) {
    cover = graphic;
    Apply(coverage);
}

engine::TaskHandle ScreenFade::FadeIn(float time, std::function<void()> onEnd) {
    // The replaced fade is stopped midway, so its onEnd does not run.
    StopAllTasks();
    return StartTask(Fade(1, time, std::move(onEnd)));
}

engine::TaskHandle ScreenFade::FadeOut(float time, std::function<void()> onEnd) {
    StopAllTasks();
    return StartTask(Fade(0, time, std::move(onEnd)));
}

engine::Task ScreenFade::Fade(float target, float time, std::function<void()> onEnd) {
    // Starting from the current coverage avoids a jump: fading out from 0.4, halfway through gives
    // 0.4 + (0 - 0.4) * 0.5 = 0.2.
    const float from = coverage;
    double elapsed = 0;
    while (elapsed < time) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
        float t = static_cast<float>(std::min(1.0, elapsed / time));
        Apply(from + (target - from) * t);
    }
    // Reached without waiting a frame when time is 0 or less.
    Apply(target);
    if (onEnd) {
        onEnd();
    }
}

void ScreenFade::Apply(float value) {
    coverage = value;
    if (engine::Graphic* graphic = cover.Get()) {
        engine::Color c = graphic->GetColor();
        c.a = value;
        graphic->SetColor(c);
    }
}

}  // namespace Zavel::Common::Transition
