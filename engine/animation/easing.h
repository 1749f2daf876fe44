#pragma once

namespace engine {

// How a tween's progress maps onto its value: the usual polynomial, sine, exponential and
// overshooting ("back") curves, each accelerating (In), decelerating (Out) or both (InOut).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

// A tween that names no ease decelerates quadratically: quick to react, soft to land.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for linear progress t in [0, 1]: 0 at 0 and 1 at 1 for every curve; the
// back curves leave [0, 1] in between.
double EaseValue(Ease ease, double t);

}  // namespace engine
