/*
 * Two frame-by-frame tasks that drive a ripple material, one for a tap's circle and one for the
 * idle cycle of the full ripple. They meet only in the material's ripple type: a tap sets
 * circleManual, and the cycle starts no new round until the type is full again. Both hold the
 * material by a ref and test it again after a wait, since it can go away between frames.
 */
#include "Scenes/StageMap/StageMapSceneStageRipple.h"

#include <algorithm>

#include "Scenes/StageMap/StageMapStageRippleMaterial.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace Zavel::Scenes::StageMap {

namespace {

using RippleType = StageMapStageRippleMaterial::RippleType;

constexpr float kTapHeight = 10;
constexpr float kTapHoldSeconds = 1;
constexpr float kTapFallPerSecond = 20;

float FrameSeconds() {
    return static_cast<float>(engine::Time::DeltaTime());
}

}  // namespace

engine::Task PlayTapRipple(engine::Ref<StageMapStageRippleMaterial> ripple) {
    if (!ripple) {
        co_return;
    }
    ripple->ChangeRippleType(RippleType::circleManual);
    ripple->manualCircleRippleHeight = kTapHeight;
    ripple->manualCircleRippleElapseTime = 0;
    float t = 0;
    while (ripple && t < kTapHoldSeconds) {
        co_await engine::NextFrame();
        t += FrameSeconds();
        if (ripple) {
            ripple->manualCircleRippleElapseTime = t;
        }
    }
    // The fall takes 10 / 20 = 0.5 s. The clock t runs on from the hold instead of restarting, so
    // the elapsed time ends near 1.5 s.
    float height = kTapHeight;
    while (ripple && height > 0) {
        co_await engine::NextFrame();
        const float seconds = FrameSeconds();
        t += seconds;
        // The floor of 0 keeps a long last frame from writing a negative height, and ends the
        // loop.
        height = std::max(0.0f, height - kTapFallPerSecond * seconds);
        if (ripple) {
            ripple->manualCircleRippleElapseTime = t;
            ripple->manualCircleRippleHeight = height;
        }
    }
    if (ripple) {
        ripple->ChangeRippleType(RippleType::full);
    }
}

engine::Task PlayClearRandomRipple(engine::Ref<StageMapStageRippleMaterial> ripple) {
    if (!ripple) {
        co_return;
    }
    // Read before the loop sets the field to 0; read inside it, the power would come back as 0 or
    // a half-faded value.
    const float power = ripple->fullRipplePower;
    while (ripple) {
        ripple->fullRipplePower = 0;
        while (ripple && ripple->Type() != RippleType::full) {
            co_await engine::NextFrame();
        }
        // Up from 0 to its power over 1 s, then back down, each after a wait. The fades run in
        // this task's own frame: a cleared map's ripples then allocate nothing as they play.
        for (const bool isOut : {false, true}) {
            co_await engine::WaitSeconds{isOut ? engine::Random::Shared().Range(1.0f, 2.0f)
                                               : engine::Random::Shared().Range(3.0f, 6.0f)};
            float t = 0;
            while (ripple && t < 1) {
                co_await engine::NextFrame();
                t += FrameSeconds();
                if (ripple) {
                    // Capped at 1, so a fade ends exactly on the full power or on 0 however long
                    // its last frame was.
                    const float share = std::min(1.0f, t);
                    ripple->fullRipplePower = power * (isOut ? 1 - share : share);
                }
            }
        }
    }
}

}  // namespace Zavel::Scenes::StageMap
