#pragma once

#include "Common/Transition/ITransition.h"
#include "Common/Transition/ScreenFade.h"

namespace Zavel::Common::Transition {

// A transition that is a plain screen fade; the kinds differ in their cover and default time.
class ScreenFadeTransition : public ScreenFade, public ITransition {
public:
    explicit ScreenFadeTransition(float defaultFadeTime)
        : defaultFadeTime(defaultFadeTime), fadeTime(defaultFadeTime) {}

    float TransitionTime() const override { return fadeTime; }
    // 0 or less stands for the default time.
    void SetTransitionTime(float seconds) override {
        fadeTime = seconds <= 0 ? defaultFadeTime : seconds;
    }
    engine::TaskHandle PlayScreenClose(std::function<void()> calback) override {
        return FadeIn(fadeTime, std::move(calback));
    }
    engine::TaskHandle PlayScreenOpen(std::function<void()> calback) override {
        return FadeOut(fadeTime, std::move(calback));
    }

private:
    float defaultFadeTime;
    float fadeTime;
};

}  // namespace Zavel::Common::Transition
